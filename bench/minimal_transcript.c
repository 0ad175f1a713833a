/* The least process that does the program's job: the same 14 lines with one fputs. The
 * program's whole-process cost is measured against this one. */
#include <stdio.h>

int main(void) {
    return fputs(
               "stack push(1)\nstack push(2)\nstack push(3)\nstack push(4)\nstack pop = 4\n"
               "stack push(5)\nstack pop = 5\nstack push(6)\nstack pop = 6\nstack pop = 3\n"
               "stack pop = 2\nStack is not empty\nstack pop = 1\nStack is empty\n",
               stdout) == EOF;
}
