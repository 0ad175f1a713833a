# Reads "placement benchmark ns" lines, every repetition of every benchmark at every code
# placement, and prints "contestant ratio median low high" for each contestant and ratio: at each
# placement the ratio of the two benchmarks' minima over repetitions, then the median and the
# range of that ratio over the placements.
{
    if (!(($1, $2) in best) || $3 < best[$1, $2]) best[$1, $2] = $3
    placement[$1] = 1
    split($2, part, "/")
    contestant[part[2]] = 1
}
function ratio(c, workload, reference, label,   p, n, v, i, j, t, median) {
    n = 0
    for (p in placement) v[++n] = best[p, workload "/" c] / best[p, workload "/" reference]
    for (i = 2; i <= n; i++) {
        t = v[i]
        for (j = i - 1; j >= 1 && v[j] > t; j--) v[j + 1] = v[j]
        v[j + 1] = t
    }
    median = (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    printf "%s %s %.2f %.2f %.2f\n", c, label, median, v[1], v[n]
}
END {
    for (c in contestant) {
        ratio(c, "round", "std-stack-deque", "round/deque")
        ratio(c, "mixed", "std-stack-deque", "mixed/deque")
        ratio(c, "mixed", "plain-array", "mixed/limit")
        ratio(c, "round", "static-vector", "round/static-vector")
    }
}
