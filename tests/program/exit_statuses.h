// driver_stack1's exit statuses, as its manual page's EXIT STATUS and the README's table state
// them. The driver tests hold the program to these, and tests/docs/exit_statuses.cmake holds the
// page and the README to them, so that neither can come to say otherwise than the program does.
#pragma once

namespace exit_statuses {

struct Status {
    int status;        // as a POSIX shell shows it
    const char *when;  // how the page's and the README's entry for it begins
};

// Each in this form, {status, "when"}: tests/docs/exit_statuses.cmake reads them.
inline constexpr Status kTranscriptWritten = {0, "the full transcript was written"};
inline constexpr Status kOutputNotWritten = {1, "standard output could not be written"};
// main returns -1, which a POSIX shell shows as 255, its low 8 bits (Windows keeps -1).
inline constexpr Status kStackNotMade = {255, "the stack could not be made"};

}  // namespace exit_statuses
