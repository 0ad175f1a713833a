# Reads "placement benchmark ns items" lines, every repetition of every benchmark at every code
# placement (ns and items: the time and the operations of one pass; a benchmark is
# WORKLOAD/NAME, or WORKLOAD/NAME@VARIANT for the program of a library variant), and prints, for
# each contestant, workload and reference of the same program, "contestant workload reference
# stat median low high": at each placement the ratio of the two benchmarks' minima over
# repetitions (stat "min") or of their medians (stat "med"), then the median and the range of
# that ratio over the placements. The references: std-stack-deque, static-vector, call-floor,
# floor-in-memory, stack1-inline, and "limit", at each placement the fastest of the unchecked
# shapes (the contestants named plain-*) there. Also prints, for each mixed workload, "limit
# WORKLOAD shapes" (the shape that was the limit at each placement, in placement order), and
# "cycles NAME WORKLOAD median low high" for each contestant of the first program and for the
# limit: the time of one operation in cycles, estimated as the time of one addition of
# clock/dependent-add.
{
    key = $1 SUBSEP $2
    n = ++count[key]
    sample[key, n] = $3
    placement[$1] = 1
    items[$2] = $4
    split($2, part, "/")
    if (part[1] != "clock") {
        contestant[part[2]] = 1
        workload[part[1]] = 1
        seen[part[1], part[2]] = 1
    }
}
function sort(v, n,   i, j, t) {
    for (i = 2; i <= n; i++) {
        t = v[i]
        for (j = i - 1; j >= 1 && v[j] > t; j--) v[j + 1] = v[j]
        v[j + 1] = t
    }
}
function middle(v, n) { return (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2 }
# stat(KEY, HOW): the minimum or the median of a benchmark's repetitions at one placement
function stat(key, how,   v, n, i) {
    n = count[key]
    for (i = 1; i <= n; i++) v[i] = sample[key, i]
    sort(v, n)
    return how == "min" ? v[1] : middle(v, n)
}
# variant_of(NAME): "@VARIANT" or ""
function variant_of(name) { return index(name, "@") ? substr(name, index(name, "@")) : "" }
# reference(P, WORKLOAD, NAME, HOW): that benchmark's time, or the limit's for NAME "limit"
function reference(p, w, name, how,   c, t, best) {
    if (name != "limit") return stat(p SUBSEP w "/" name, how)
    best = -1
    for (c in contestant) {
        if (c !~ /^plain-/ || !((w, c) in seen)) continue
        t = stat(p SUBSEP w "/" c, how)
        if (best < 0 || t < best) { best = t; fastest[p, w, how] = c }
    }
    return best
}
function summary(v, n) {
    sort(v, n)
    return sprintf("%.2f %.2f %.2f", middle(v, n), v[1], v[n])
}
function ratio(c, w, ref, how,   p, n, v, name) {
    name = ref == "limit" ? ref : ref variant_of(c)
    if (name != "limit" && !((w, name) in seen)) return
    if (name == "limit" && variant_of(c) != "") return
    n = 0
    for (p in placement) {
        v[++n] = stat(p SUBSEP w "/" c, how) / reference(p, w, name, how)
    }
    printf "%s %s %s %s %s\n", c, w, ref, how, summary(v, n)
}
# cycles(C, WORKLOAD): "cycles C WORKLOAD median low high", C's time of one operation in cycles
function cycles(c, w,   p, n, v, t, add) {
    n = 0
    for (p in placement) {
        t = reference(p, w, c, "min")
        add = stat(p SUBSEP "clock/dependent-add", "min") / items["clock/dependent-add"]
        v[++n] = t / items[w "/plain-int32"] / add
    }
    printf "cycles %s %s %s\n", c, w, summary(v, n)
}
END {
    split("std-stack-deque static-vector call-floor floor-in-memory stack1-inline limit", refs, " ")
    hows["min"] = 1
    hows["med"] = 1
    for (how in hows) {
        for (c in contestant) {
            for (w in workload) {
                if (!((w, c) in seen)) continue
                for (r = 1; r <= 6; r++) ratio(c, w, refs[r], how)
            }
        }
    }
    for (c in contestant) {
        if (variant_of(c) != "") continue
        for (w in workload) cycles(c, w)
    }
    np = 0
    for (p in placement) order[++np] = p + 0
    sort(order, np)
    split("learned random", mixed, " ")
    for (m = 1; m <= 2; m++) {
        shapes = ""
        for (i = 1; i <= np; i++) {
            reference(order[i], mixed[m], "limit", "min")
            shapes = shapes " " fastest[order[i], mixed[m], "min"]
        }
        print "limit", mixed[m], shapes
        cycles("limit", mixed[m])
    }
}
