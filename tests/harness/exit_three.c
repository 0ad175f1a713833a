/* Exits with status 3: run through an emulator (wine-run.sh, qemu), it shows whether the
 * emulator hands a program's status back, which every emulated test result relies on. */
int main(void) {
    return 3;
}
