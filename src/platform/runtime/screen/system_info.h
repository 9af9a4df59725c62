#pragma once

namespace riposte::runtime {

// What the device reports about its hardware. One per World; tests and tools set the figures.
class SystemInfo {
public:
    static constexpr int DEFAULT_GRAPHICS_MEMORY_SIZE = 2048;

    // Memory of the graphics device in megabytes.
    int GraphicsMemorySize() const { return m_GraphicsMemorySize; }
    // A negative size is an ArgumentError.
    void SetGraphicsMemorySize(int megabytes);

private:
    int m_GraphicsMemorySize = DEFAULT_GRAPHICS_MEMORY_SIZE;
};

}  // namespace riposte::runtime
