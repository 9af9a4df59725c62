#pragma once

#include <memory>
#include <string>
#include <utility>

namespace riposte::runtime {

class FieldVisitor;
class ValidationContext;

// Base of every data asset (skills, weapons, catalogues, ...): a named object shared through
// std::shared_ptr and read-only at run time. References to assets are written by name and
// resolved through an AssetDatabase, so the name must stay fixed while the asset is in one.
// The base shares ownership with its shared_ptr whatever type that pointer was made from (a
// reader creates assets as Asset), so an asset can hand out pointers to itself.
class Asset : public std::enable_shared_from_this<Asset> {
public:
    virtual ~Asset() = default;

    // The name references are written by; unique within a database.
    const std::string& Name() const { return m_Name; }
    // Names the asset; call before adding it to a database.
    void SetName(std::string name) { m_Name = std::move(name); }

    // Lists the serialized fields, starting with "m_Name"; derived assets call Asset::Fields
    // first and then visit their own fields in data-model order.
    virtual void Fields(FieldVisitor& visitor);

    // Checks that need the whole asset (links between fields, designer lints) after a strict
    // read, reporting to `context` at JSON pointers into the document read; by default none.
    virtual void Validate(ValidationContext& context) const { (void)context; }

protected:
    Asset() = default;
    Asset(const Asset&) = default;
    Asset(Asset&&) = default;
    Asset& operator=(const Asset&) = default;
    Asset& operator=(Asset&&) = default;

private:
    std::string m_Name;
};

}  // namespace riposte::runtime
