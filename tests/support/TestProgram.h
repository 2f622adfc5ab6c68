#pragma once

/// The `main` of every test program and of the benchmarks: runs the tests, each in isolation and under the watchdog.
int RunTestProgram(int argc, char** argv);
