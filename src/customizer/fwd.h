/*
 * Introduces the names of the customizer's types without their definitions, which is enough for
 * pointers, references and function declarations and keeps includes out of headers. Code that
 * needs a size or a member, such as a by-value field, must include the header that defines the
 * type.
 */
#pragma once

// Forward declarations of the customizer target's classes, for headers that only name them.

namespace riposte::customizer {

struct Apparel;
class Apparel_Menu;
class BlendshapeManager;
class CameraController;
class CharacterCustomization;
class ClickAudio;
class CopyPose;
class Cursor_Manager;
class DeleteOnStart;
struct FootOffset;
struct Hairstyle;
class HeadColliders;
class IBodyCustomization;
class ICustomizerUI;
class InputFieldHandler;
class ModifyBone;
class ModifyBone_Manager;
class Option_Color_Picker;
class Option_Picker;
class Option_Proportional_Sliders;
class Option_Slider;
class Option_Tint_Buttons;
struct Outfit_Definition;
struct Outfit_Options;
class PhysicsManager;
class SetCursor;
class SmoothScroll;
class Tab_Manager;
struct Tailor_Apparel_Material_Collection;
struct Tailor_Apparel_Material_Definition;
struct Tailor_CharacterData;
struct Tailor_Property;
struct Tailor_SaveData;
struct Tailor_Stencil;
class Tailor_UI_Manager;
class Tailor_UI_Util;

}  // namespace riposte::customizer
