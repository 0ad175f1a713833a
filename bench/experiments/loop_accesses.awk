# Reads `objdump -d --no-show-raw-insn` and prints, for the function f, the instructions of its
# loop (from the target of its last backward branch to that branch) and the loads and stores of
# offset 0xc (the record's `top`) among them; c and o name the compiler and the level.
function hex(s,   i, v) {
    v = 0
    s = tolower(s)
    for (i = 1; i <= length(s); i++) v = v * 16 + index("0123456789abcdef", substr(s, i, 1)) - 1
    return v
}
$0 ~ "<" f ">:$" { on = 1; next }
on && /^$/ { on = 0 }
on && $1 ~ /:$/ {
    address = hex(substr($1, 1, length($1) - 1))
    n++
    at[n] = address
    text[n] = $0
    if ($2 ~ /^j/ && $3 ~ /^[0-9a-f]+$/ && hex($3) < address) {
        from = hex($3)
        to = address
    }
}
END {
    for (i = 1; i <= n; i++) {
        if (at[i] < from || at[i] > to) continue
        size++
        if (text[i] ~ /0xc\(%r[a-z0-9]+\),/) loads++
        if (text[i] ~ /,0xc\(%r[a-z0-9]+\)$/) stores++
    }
    printf "%-8s %s %-27s a loop of %2d instructions: %d loads and %d stores of top\n", c, o, f,
        size, loads, stores
}
