#pragma once
// The processor text that the touch-region camera sources give both of their bindings.

#include <string>

namespace riposte::runtime::test {

inline std::string TouchCameraProcessorText() {
    const std::string separator = ",\r\n" + std::string(26, ' ');
    return "invertVector2(invertX=false,invertY=true)" + separator + "scaleVector2(x=3,y=3)" +
           separator + "divideScreenSize" + separator + "divideDeltaTime";
}

}  // namespace riposte::runtime::test
