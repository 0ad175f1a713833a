/* The proof's <assert.h>, found before Frama-C's own. An assertion whose condition holds returns;
 * one whose condition fails ends the process there, as abort does: it never returns, and it is
 * the one way out of a function other than its return. So a contract's exits clause can say when
 * a function stops at an assertion, and any other exit (exit, _Exit) is a goal that fails.
 * Frama-C's own model gives its assert function no exits clause, which WP takes as "may end the
 * process with any status, whatever the condition", so no contract could deny an exit. */
#ifndef PROOF_ASSERT_H
#define PROOF_ASSERT_H
/*@ terminates \true;
    assigns \nothing;
    exits \true;
    ensures \false;
*/
extern void proof_assertion_fails(void);
#endif

#undef assert
#ifdef NDEBUG
#define assert(ignore) ((void)0)
#else
#define assert(e) ((e) ? (void)0 : proof_assertion_fails())
#endif
