# Reads "placement benchmark ns items" lines, every repetition of every benchmark at every code
# placement (ns and items: the time and the operations of one pass), and prints, for each
# contestant and ratio, "contestant ratio stat median low high": at each placement the ratio of
# the two benchmarks' minima over repetitions (stat "min") or of their medians (stat "med"), then
# the median and the range of that ratio over the placements. The limit of a workload at a
# placement is the fastest of the unchecked shapes (the contestants named plain-*) there. Also
# prints, for each mixed workload, "limit WORKLOAD shapes" (the shape that was the limit at each
# placement, in placement order), and "cycles NAME WORKLOAD median low high" for each contestant
# and for the limit: the time of one operation in cycles, estimated as the time of one addition
# of clock/dependent-add.
{
    key = $1 SUBSEP $2
    n = ++count[key]
    sample[key, n] = $3
    placement[$1] = 1
    items[$2] = $4
    split($2, part, "/")
    if (part[1] != "clock") contestant[part[2]] = 1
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
# reference(P, WORKLOAD, NAME, HOW): that benchmark's time, or the limit's for NAME "limit"
function reference(p, workload, name, how,   c, t, best) {
    if (name != "limit") return stat(p SUBSEP workload "/" name, how)
    best = -1
    for (c in contestant) {
        if (c !~ /^plain-/) continue
        t = stat(p SUBSEP workload "/" c, how)
        if (best < 0 || t < best) { best = t; fastest[p, workload, how] = c }
    }
    return best
}
function summary(v, n) {
    sort(v, n)
    return sprintf("%.2f %.2f %.2f", middle(v, n), v[1], v[n])
}
function ratio(c, workload, name, label, how,   p, n, v) {
    n = 0
    for (p in placement) {
        v[++n] = stat(p SUBSEP workload "/" c, how) / reference(p, workload, name, how)
    }
    printf "%s %s %s %s\n", c, label, how, summary(v, n)
}
# cycles(C, WORKLOAD): "cycles C WORKLOAD median low high", C's time of one operation in cycles
function cycles(c, workload,   p, n, v, t, add) {
    n = 0
    for (p in placement) {
        t = reference(p, workload, c, "min")
        add = stat(p SUBSEP "clock/dependent-add", "min") / items["clock/dependent-add"]
        v[++n] = t / ops[workload] / add
    }
    printf "cycles %s %s %s\n", c, workload, summary(v, n)
}
END {
    ops["round"] = items["round/plain-int32"]
    ops["learned"] = items["learned/plain-int32"]
    ops["random"] = items["random/plain-int32"]
    hows["min"] = 1
    hows["med"] = 1
    for (how in hows) {
        for (c in contestant) {
            ratio(c, "round", "std-stack-deque", "round/deque", how)
            ratio(c, "round", "static-vector", "round/static-vector", how)
            ratio(c, "random", "limit", "random/limit", how)
            ratio(c, "learned", "limit", "learned/limit", how)
        }
    }
    for (c in contestant) {
        for (w in ops) cycles(c, w)
    }
    np = 0
    for (p in placement) order[++np] = p + 0
    sort(order, np)
    split("learned random", mixed, " ")
    for (w = 1; w <= 2; w++) {
        shapes = ""
        for (i = 1; i <= np; i++) {
            reference(order[i], mixed[w], "limit", "min")
            shapes = shapes " " fastest[order[i], mixed[w], "min"]
        }
        print "limit", mixed[w], shapes
        cycles("limit", mixed[w])
    }
}
