#pragma once
// What a renderer draws with: a shader by name and named colour, float, vector and texture
// properties. A material is a plain value: a copy shares nothing with the original.
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"

namespace platform {

class Material {
public:
    explicit Material(std::string shaderName = "Default", std::string name = {});

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    // Whether the name begins with `prefix` (copies are named after what they were copied from).
    bool NameStartsWith(std::string_view prefix) const {
        return !prefix.empty() && std::string_view(m_name).substr(0, prefix.size()) == prefix;
    }
    const std::string& shaderName() const { return m_shaderName; }
    void SetShaderName(std::string shader) { m_shaderName = std::move(shader); }
    // Draw order between materials: lower first. Opaque things sit at 2000, transparent at 3000.
    int renderQueue() const { return m_renderQueue; }
    void SetRenderQueue(int queue) { m_renderQueue = queue; }

    // True if the property was set under any kind.
    bool HasProperty(std::string_view property) const;
    // Missing properties read as zero (clear colour, 0, the zero vector, an empty texture name).
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    int GetInt(std::string_view property) const;
    void SetInt(std::string_view property, int value);
    Vector4 GetVector(std::string_view property) const;
    void SetVector(std::string_view property, Vector4 value);
    // Textures are named by their image path.
    std::string GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::string texture);
    // Where a texture starts on the surface, in whole textures: it repeats, so 0.25 shifts it a
    // quarter of its size.
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vector2 offset);

    // The main colour and texture, under the property names shaders commonly use for them.
    static constexpr std::string_view ColorProperty = "_Color";
    static constexpr std::string_view MainTextureProperty = "_MainTex";
    Color color() const { return GetColor(ColorProperty); }
    void SetColor(Color value) { SetColor(ColorProperty, value); }
    std::string mainTexture() const { return GetTexture(MainTextureProperty); }
    void SetMainTexture(std::string texture) { SetTexture(MainTextureProperty, std::move(texture)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset(MainTextureProperty); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(MainTextureProperty, offset); }

    void EnableKeyword(std::string_view keyword) { m_keywords.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const {
        return m_keywords.find(keyword) != m_keywords.end();
    }

    // Takes every property and keyword of the other material; keeps this one's name and shader.
    void CopyPropertiesFrom(const Material& other);

private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;
    std::string m_shaderName;
    std::string m_name;
    int m_renderQueue = 2000;
    Table<Color> m_colors;
    Table<float> m_floats;
    Table<Vector4> m_vectors;
    Table<std::string> m_textures;
    Table<Vector2> m_textureOffsets;
    std::set<std::string, std::less<>> m_keywords;
};

}  // namespace platform
