#pragma once
// Material: how a surface is drawn: tint colour, main texture with offset and scale, and the
// shader kind (opaque or transparent, lit or unlit).
//
// Materials are shared: every renderer holding the same material changes with it, as game code
// expects when it tints a figure see-through or swaps the picture of a gauge.
// An opaque material ignores its colour's alpha; switching to a transparent shader honours it.

#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class BlendMode { Opaque, Transparent };

class Material {
public:
	Vec4				color = Vec4(1.0f);
	std::shared_ptr<Texture> mainTexture;	// none: plain colour
	Vec2				textureOffset = Vec2(0.0f);
	Vec2				textureScale = Vec2(1.0f);
	BlendMode			blend = BlendMode::Opaque;
	bool				lit = true;
	bool				doubleSided = false;
	// Draw order within the opaque or the transparent queue: lower first. Shadows lying on the floor
	// go early among the transparent; an opaque surface below kBackgroundQueue is the still
	// background (the hall), drawn before everything that moves.
	int					queueOffset = 0;
	static constexpr int kBackgroundQueue = 0;

	static std::shared_ptr<Material> Create(const Vec4 &color = Vec4(1.0f), std::shared_ptr<Texture> texture = nullptr);
	std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

	bool				Transparent() const { return blend == BlendMode::Transparent; }
	bool				Background() const { return !Transparent() && queueOffset < kBackgroundQueue; }
	// Shaders by the names game data uses: "Diffuse", "Transparent/Diffuse", "Unlit/Texture",
	// "Unlit/Transparent". False (and nothing changed) for an unknown name.
	bool				SetShader(std::string_view name);
	std::string			ShaderName() const;
};

} // namespace engine
