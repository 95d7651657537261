#pragma once
#include "../GameFixture.h"
#include "../TestFolders.h"

namespace ShellTest {

using TestFolders::FreshDirectory;
// The shell's tests run on the one game fixture.
using EngineTest = GameTest::GameFixture;

}  // namespace ShellTest
