#pragma once
// Shared fixtures for the test executables.
