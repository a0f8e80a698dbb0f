#pragma once

namespace anvil {

/// Each test program runs all its tests in one process, in any order, and yet every test finds the process as a new
/// one has it: the program's `main` calls the reset of each layer that the program links before each test. A class that
/// keeps state for the whole process puts it back in its `ResetStatics`, and the reset of its layer calls that.

/// What outlives an `Engine`: the operator's settings, the data folder and the stored settings, the off-screen surface
/// and the frame rate, Java's messages not yet sent, the screen's size, the quality level, debug lines, the volume.
void ResetEngineState();

/// Called by whatever in the test support starts a thread (the stand-in servers, the keyring), and by `ParallelFor`
/// before it may start workers. Run by ctest, a test that is not labelled `threads` then fails, and says to add its
/// suite to the `THREADS` of its folder in tests/CMakeLists.txt, so that the thread checker runs it.
void ExpectThreadsLabel();

/// Runs the tests that the command line selects, with `reset` called before each.
int RunTests(int argc, char** argv, void (*reset)());

}  // namespace anvil
