# Cross-compiles for 64-bit ARM Linux with Debian's g++-aarch64-linux-gnu. Libraries for arm64
# come from Debian's multiarch folders (/usr/lib/aarch64-linux-gnu); header-only packages from
# the usual places. Executables run under qemu-user, so CTest and test discovery work as on the
# build machine.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
