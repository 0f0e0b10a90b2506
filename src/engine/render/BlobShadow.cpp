/*
 * Queues one textured quad per shadow, using a mesh and a material that are built on first use and
 * then shared. A shadow whose opacity differs from the shared value draws with its own copy of the
 * material instead, so fading it leaves the others alone.
 */
#include "engine/render/BlobShadow.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/TexturePainter.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
constexpr float kSharedOpacity = 0.45f;
}

const Material &BlobShadow::SharedMaterial() {
	static const std::shared_ptr<Material> m = [] {
		auto tex = Texture::Painted(64, 64, Vec4(1.0f), [](Texture &t) { paint::RadialFalloff(t, Vec4(1.0f), 0.75f); });
		tex->repeat = false;
		auto mat = Material::Create(Vec4(0.05f, 0.06f, 0.08f, kSharedOpacity), tex);
		mat->blend = BlendMode::Transparent;
		mat->lit = false;
		mat->doubleSided = true;
		mat->queueOffset = -100;
		return mat;
	}();
	return *m;
}

const Mesh &BlobShadow::SharedMesh() {
	static const std::shared_ptr<Mesh> mesh = [] {
		MeshBuilder b;
		b.Billboard(false);
		return b.Build();
	}();
	return *mesh;
}

void BlobShadow::Collect(RenderQueue &queue) {
	const Material *mat = &SharedMaterial();
	if (opacity != kSharedOpacity) {
		if (!material) {
			// Copied once and kept; later calls only rewrite its alpha.
			material = std::make_shared<Material>(SharedMaterial());
		}
		material->color.w = opacity;
		mat = material.get();
	}
	const Transform &t = GetTransform();
	// The quad is one unit wide, so radius 0.5 at scale 2 gives a size of 2.
	const float size = radius * 2.0f * std::fabs(t.LossyScale().x);
	Mat4 model;
	if (flatOnGround) {
		const Vec3 p = t.Position();
		model = glm::translate(Mat4(1.0f), Vec3(p.x, groundHeight, p.z));
		model = glm::rotate(model, math::kPi * 0.5f, Vec3(1, 0, 0));	// the quad's face turns to the sky
		model = glm::scale(model, Vec3(size));
	} else {
		// LocalToWorld already carries the object's scale, so only the diameter is applied here.
		model = glm::scale(t.LocalToWorld(), Vec3(radius * 2.0f));
	}
	queue.Add(&SharedMesh(), mat, model);
}

} // namespace engine
