/*
 * Keeps a material's properties in one table per kind, keyed by name, and reads and writes them
 * through the two helpers below. Reads return a copy or the kind's fallback and never add an
 * entry, while writes add or overwrite. Because the tables are separate, one name can hold a
 * colour and a float at once.
 */
#include "platform/engine/Material.h"

#include <cmath>

namespace platform {

namespace {
template <class Map, class T>
T Find(const Map& map, std::string_view key, T fallback) {
    auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}
// Builds a std::string key only when the name is new; overwriting searches with the string_view
// alone.
template <class Map, class T>
void Put(Map& map, std::string_view key, T value) {
    auto it = map.find(key);
    if (it == map.end())
        map.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}
}  // namespace

Material::Material(std::string shaderName, std::string name)
    : m_shaderName(std::move(shaderName)), m_name(std::move(name)) {}

// Texture offsets are not looked at, so a name with only an offset set gives false.
bool Material::HasProperty(std::string_view p) const {
    return m_colors.find(p) != m_colors.end() || m_floats.find(p) != m_floats.end() ||
           m_vectors.find(p) != m_vectors.end() || m_textures.find(p) != m_textures.end();
}

Color Material::GetColor(std::string_view p) const {
    return Find(m_colors, p, Color::clear());
}
void Material::SetColor(std::string_view p, Color v) {
    Put(m_colors, p, v);
}
float Material::GetFloat(std::string_view p) const {
    return Find(m_floats, p, 0.0f);
}
void Material::SetFloat(std::string_view p, float v) {
    Put(m_floats, p, v);
}
// Ints share the float table, so a shader reading either kind sees the same value.
int Material::GetInt(std::string_view p) const {
    // Rounds to the nearest whole number with halves away from zero: a stored 2.5 reads as 3, -2.5
    // as -3.
    return static_cast<int>(std::lround(GetFloat(p)));
}
void Material::SetInt(std::string_view p, int v) {
    SetFloat(p, static_cast<float>(v));
}
Vector4 Material::GetVector(std::string_view p) const {
    return Find(m_vectors, p, Vector4{});
}
void Material::SetVector(std::string_view p, Vector4 v) {
    Put(m_vectors, p, v);
}
std::string Material::GetTexture(std::string_view p) const {
    return Find(m_textures, p, std::string());
}
void Material::SetTexture(std::string_view p, std::string t) {
    Put(m_textures, p, std::move(t));
}

void Material::DisableKeyword(std::string_view keyword) {
    auto it = m_keywords.find(keyword);
    if (it != m_keywords.end()) m_keywords.erase(it);
}

Vector2 Material::GetTextureOffset(std::string_view p) const {
    return Find(m_textureOffsets, p, Vector2{});
}

void Material::SetTextureOffset(std::string_view p, Vector2 offset) {
    Put(m_textureOffsets, p, offset);
}

// Replaces whole tables instead of merging, so a property that only this material had is gone
// afterwards. The render queue is taken over too.
void Material::CopyPropertiesFrom(const Material& other) {
    m_colors = other.m_colors;
    m_floats = other.m_floats;
    m_vectors = other.m_vectors;
    m_textures = other.m_textures;
    m_textureOffsets = other.m_textureOffsets;
    m_keywords = other.m_keywords;
    m_renderQueue = other.m_renderQueue;
}

}  // namespace platform
