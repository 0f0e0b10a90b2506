#pragma once
// FigureRenderer: draws a humanoid figure as low-poly body parts that follow the bones of its
// FigureRig (a figure without a rig stands in the rest pose): skin, hair, shirt with its
// pattern and number, shorts, socks and boots.
//
// Each look slot has its own material, shared by every part of that slot, so game code can tint
// the figure or make it see-through (the keeper behind the net) by editing SlotMaterial(). The
// slots whose material is plain (opaque, lit, without a picture) are drawn together in one draw,
// their materials' colours read afresh each frame.

#include "engine/anim/Pose.h"
#include "engine/render/Renderer.h"
#include "looks/KitLook.h"

#include <array>
#include <memory>

namespace engine {
class FigureRig;
}

namespace looks {


enum class FigureSlot { Skin, Hair, Shirt, Sleeves, Shorts, Socks, Boots, Count };
constexpr int			kFigureSlotCount = static_cast<int>(FigureSlot::Count);

class FigureRenderer : public engine::Renderer {
public:
						FigureRenderer();
						FigureRenderer(const KitLook &kit, const BodyLook &body, int number);

	void				SetKit(const KitLook &kit);
	void				SetBody(const BodyLook &body);
	void				SetNumber(int number);
	const KitLook &		Kit() const { return kit; }
	const BodyLook &	Body() const { return body; }
	int					Number() const { return number; }

	engine::Material &	SlotMaterial(FigureSlot slot) { return *materials[static_cast<size_t>(slot)]; }
	const std::shared_ptr<engine::Material> &SharedSlotMaterial(FigureSlot slot) const { return materials[static_cast<size_t>(slot)]; }

	void				Collect(engine::RenderQueue &queue) override;

	// The parts drawn for a bone (exposed for tests): mesh and slot; cut coarser for a figure
	// seen from far, a few dozen pixels tall.
	struct Part {
		engine::BoneId	bone;
		FigureSlot		slot;
		std::shared_ptr<engine::Mesh> mesh;
	};
	static const std::vector<Part> &Parts(bool far = false);

private:
	void				Dress();
	bool				SeenFromFar() const;
	engine::Mat4		BoneMatrix(engine::BoneId bone, std::array<engine::Mat4, engine::kBoneCount> &rest, std::array<bool, engine::kBoneCount> &done) const;

	KitLook				kit;
	BodyLook			body;
	int					number = 0;
	std::array<std::shared_ptr<engine::Material>, kFigureSlotCount> materials;
	std::shared_ptr<engine::Mesh> hair;
	std::shared_ptr<engine::Mesh> farHair;
	// This frame's parts in world space: the plainly drawn slots together, each other slot apart.
	std::shared_ptr<engine::Material> plainMaterial;
	std::shared_ptr<engine::Mesh> plainMesh;
	std::array<std::shared_ptr<engine::Mesh>, kFigureSlotCount> merged;
	float				hairBuiltFor = -1.0f;
};

} // namespace looks
