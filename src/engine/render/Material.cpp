/*
 * Creates materials and translates between shader names and the blend and lit settings, using one
 * table in both directions.
 */
#include "engine/render/Material.h"

namespace engine {

namespace {
struct ShaderKind {
	const char *		name;
	BlendMode			blend;
	bool				lit;
};
// Each pairing of blend mode and lit appears once, so a name accepted by SetShader is the one
// ShaderName gives back.
constexpr ShaderKind kShaders[] = {
	{ "Diffuse", BlendMode::Opaque, true },
	{ "Transparent/Diffuse", BlendMode::Transparent, true },
	{ "Unlit/Texture", BlendMode::Opaque, false },
	{ "Unlit/Transparent", BlendMode::Transparent, false },
};
}

std::shared_ptr<Material> Material::Create(const Vec4 &color, std::shared_ptr<Texture> texture) {
	auto m = std::make_shared<Material>();
	m->color = color;
	m->mainTexture = std::move(texture);
	return m;
}

bool Material::SetShader(std::string_view name) {
	for (const ShaderKind &k : kShaders) {
		if (name == k.name) {
			// Colour, texture and queue offset stay as they were.
			blend = k.blend;
			lit = k.lit;
			return true;
		}
	}
	return false;
}

std::string Material::ShaderName() const {
	for (const ShaderKind &k : kShaders) {
		if (k.blend == blend && k.lit == lit) {
			return k.name;
		}
	}
	return kShaders[0].name;
}

} // namespace engine
