/* Filler bytes at the start of .text. Linked ahead of every other object of a benchmark
 * program, it moves all the code after it by STACK1_BENCH_FILLER bytes, so that one build can be
 * timed at several code placements. The bytes are never executed. */
#define STACK1_TEXT_(bytes) #bytes
#define STACK1_TEXT(bytes) STACK1_TEXT_(bytes)
__asm__(".pushsection .text\n.fill " STACK1_TEXT(STACK1_BENCH_FILLER) ",1,0xcc\n.popsection");
