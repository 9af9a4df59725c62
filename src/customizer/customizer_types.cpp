/*
 * Fills a type registry with the customizer's loadable asset classes, pairing them with
 * runtime::Asset as the second type and with a literal that repeats the class name. The two
 * standard classes are paired with runtime::Asset too, not with scrObj_Outfits or
 * scrObj_Randomizer, from which they derive.
 */
#include "customizer/customizer_types.h"

#include "customizer/randomizer/scr_obj_outfits_standard.h"
#include "customizer/randomizer/scr_obj_randomizer_standard.h"
#include "customizer/records/scr_obj_apparel.h"
#include "customizer/records/scr_obj_hair.h"
#include "customizer/records/scr_obj_presets.h"

namespace riposte::customizer {

void RegisterCustomizerTypes(runtime::TypeRegistry& types) {
    types.Register<scrObj_Hair, runtime::Asset>("scrObj_Hair");
    types.Register<scrObj_Apparel, runtime::Asset>("scrObj_Apparel");
    types.Register<scrObj_Presets, runtime::Asset>("scrObj_Presets");
    types.Register<scrObj_Outfits, runtime::Asset>("scrObj_Outfits");
    types.Register<scrObj_Outfits_Standard, runtime::Asset>("scrObj_Outfits_Standard");
    types.Register<scrObj_Randomizer, runtime::Asset>("scrObj_Randomizer");
    types.Register<scrObj_Randomizer_Standard, runtime::Asset>("scrObj_Randomizer_Standard");
}

}  // namespace riposte::customizer
