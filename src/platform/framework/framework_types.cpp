#include "platform/framework/framework_types.h"

#include "platform/framework/animation/bone_mask.h"
#include "platform/framework/values/constant_getters.h"

namespace riposte::framework {

void RegisterFrameworkTypes(runtime::TypeRegistry& types) {
    types.Register<GetNumberConstant, ValueGetterKind<double>>("GetNumberConstant");
    types.Register<GetTextConstant, ValueGetterKind<std::string>>("GetTextConstant");
    types.Register<GetBoolConstant, ValueGetterKind<bool>>("GetBoolConstant");
    types.Register<BoneMask, runtime::Asset>("BoneMask");
}

}  // namespace riposte::framework
