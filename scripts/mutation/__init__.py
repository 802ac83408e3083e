"""Mutation testing of the game's libraries (`make mutate`, run as `scripts/mutate`).

Plants one small fault at a time (a mutant) in a copy of the source tree, rebuilds the copy
incrementally and runs the unit suites against it. A mutant that some test fails on is killed;
one that every test passes is a survivor: a fault the tests cannot see. The working tree is
never touched: the copy and its build live in build-mutate/ (or --out), are kept between runs
so the next run only rebuilds what changed, and each mutated file is put back after its run.

The operators, applied one at a time:
  relational  < <= > >= swapped for the boundary (< <->  <=) and the negation (< -> >=),
              == <-> !=
  arithmetic  + <-> -, * <-> /, % -> *, and the same in compound assignments
  constant    an integer literal n -> n+1 and n-1
  logical     && <-> ||
  negate      if (c) -> if (!(c)), while (c) -> while (!(c))
  call        a statement that is only a call (foo(...); obj.foo(...); p->foo(...);
              emit sig(...);) removed
  boolean     true <-> false
Comments, string and character literals, preprocessor lines, and Q_ASSERT and static_assert
lines are never mutated.

Only the standard library of Debian's python3 is used: the project installs no pip packages.

The modules, in the order a run uses them:
  settings    the libraries mutated, the defaults, the tests no mutant runs
  cxxtokens   a C++ tokenizer that knows where comments, literals and directives are
  analysis    brackets, blocks, statements and template brackets of a file's tokens
  operators   the mutants each operator makes of a file
  selection   which files, the sample of their mutants, the workers' batches
  survivors   the list of accepted survivors (scripts/mutate-survivors.md)
  workspace   a copy of the tree, its build and its object files' digests
  suites      one run of the unit suites under ctest, with a deadline
  report      the table, the survivors, mutants.json
  run         a whole run: the copies built, the suites timed, the mutants run by the workers
  cli         the command line
"""
