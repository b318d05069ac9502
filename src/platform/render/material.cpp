/*
 * Builds materials from shader descriptions and looks up their property values by name. Declared
 * properties live in a list parallel to the shader's own, other names in a separate list of
 * extras. Setters go through the Slot that creates what is missing and then raise the revision;
 * getters use the const Slot, which adds nothing, and fall back to zero, a clear colour or no
 * texture.
 */
#include "platform/render/material.h"

#include <string>

#include "platform/core/log.h"

namespace qb {

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    const ShaderDesc* desc = ShaderLibrary::Find(shaderName);
    if (!desc) {
        Log::Warning("[render] unknown shader: " + std::string(shaderName));
        return nullptr;
    }
    std::shared_ptr<Material> m(new Material());
    m->shader_ = desc;
    m->name = desc->name;
    // One value per declared property, in the same order: Slot uses the index found in the
    // shader's list directly in values_, so the two must stay the same length.
    for (const auto& p : desc->properties) m->values_.push_back({p.defaultValue, nullptr});
    return m;
}

// Created on the first call, once even with several threads, and kept for the rest of the run.
const std::shared_ptr<Material>& Material::Default() {
    static const std::shared_ptr<Material> material = Create("Sprites/Default");
    return material;
}

std::shared_ptr<Material> Material::Clone() const {
    // The copy takes the values, extras and revision along, and later writes to one material do
    // not reach the other's slots. Cloning a clone adds the name suffix again.
    std::shared_ptr<Material> m(new Material(*this));
    m->name = name + " (Instance)";
    return m;
}

// Use the returned pointer at once: adding another extra can move the list's storage and leave it
// dangling.
Material::Value* Material::Slot(std::string_view property) {
    const auto& props = shader_->properties;
    for (size_t i = 0; i < props.size(); ++i)
        if (props[i].name == property) return &values_[i];
    for (auto& e : extras_)
        if (e.name == property) return &e.value;
    extras_.push_back({std::string(property), {}});
    return &extras_.back().value;
}

const Material::Value* Material::Slot(std::string_view property) const {
    const auto& props = shader_->properties;
    for (size_t i = 0; i < props.size(); ++i)
        if (props[i].name == property) return &values_[i];
    for (const auto& e : extras_)
        if (e.name == property) return &e.value;
    return nullptr;
}

void Material::SetFloat(std::string_view property, float value) {
    // A float shares its slot with a colour's red channel, so the other three channels keep their
    // values.
    Slot(property)->value.r = value;
    ++revision_;
}

float Material::GetFloat(std::string_view property) const {
    const Value* v = Slot(property);
    return v ? v->value.r : 0.0f;
}

void Material::SetColor(std::string_view property, Color value) {
    Slot(property)->value = value;
    ++revision_;
}

Color Material::GetColor(std::string_view property) const {
    const Value* v = Slot(property);
    return v ? v->value : Color::Clear();
}

void Material::SetTexture(std::string_view property, TexturePtr texture) {
    Slot(property)->texture = std::move(texture);
    ++revision_;
}

TexturePtr Material::GetTexture(std::string_view property) const {
    const Value* v = Slot(property);
    return v ? v->texture : nullptr;
}

void Material::SetTextureScale(std::string_view property, Vec2 scale) {
    if (property == "_MainTex") {
        // The main texture's scale is a public field, not a slot, and revision_ does not track it.
        mainTextureScale = scale;
        return;
    }
    // Scale sits in r and g, offset in b and a of the same slot: scale (2, 3) with offset (0.5, 0)
    // is stored as (2, 3, 0.5, 0). SetColor on the same name overwrites both.
    Value* v = Slot(property);
    v->value.r = scale.x;
    v->value.g = scale.y;
    ++revision_;
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
    if (property == "_MainTex") {
        mainTextureOffset = offset;
        return;
    }
    Value* v = Slot(property);
    v->value.b = offset.x;
    v->value.a = offset.y;
    ++revision_;
}

}  // namespace qb
