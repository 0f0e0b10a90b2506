/*
 * Turns a queue of draw calls into OpenGL draws, using two programs built from one shader source:
 * one samples a texture and one does not. Init has to succeed before Draw is called. Draw sorts
 * the queue, loads the frame's camera, lighting and veil into both programs, then walks the calls,
 * and Apply switches program and state whenever the material pointer changes. Buffers and texture
 * names come from Resources, so this code owns only its programs. Blending, depth writes and
 * polygon offset are put back at the end.
 */
#include "engine/render/gl/GlSceneDrawer.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Lighting.h"

#include <glm/gtc/type_ptr.hpp>


namespace engine::gl {

namespace {

// Lighting is worked out per vertex: every face of the low-poly meshes is flat (its corners share
// the face normal), so this gives the picture per-pixel light would, at a fraction of the cost on
// software rasterisers. A two-sided surface is lit on the side that faces the eye.
const char *kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormalMat;
uniform vec4 uUvTransform;
uniform int uLit;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec2 uFogRange;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec4 uVeil;
out vec2 vUv;
out vec4 vColor;
out float vKeep;
out vec3 vAdd;
void main() {
	vec4 world = uModel * vec4(aPosition, 1.0);
	vec3 light = vec3(1.0);
	if (uLit != 0) {
		vec3 n = normalize(uNormalMat * aNormal);
		if (dot(n, uEye - world.xyz) < 0.0) n = -n;
		light = mix(uGround, uSky, n.y * 0.5 + 0.5) + uSunColor * max(dot(n, -uSunDir), 0.0);
	}
	float fog = clamp((distance(world.xyz, uEye) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0) * 0.85;
	// The pixel's colour c shows as c * vKeep + vAdd: the fog mixed in, then the screen's veil
	// (see ScreenVeil). Both are linear in the fog, so working them out per vertex is exact.
	vKeep = (1.0 - uVeil.a) * (1.0 - fog);
	vAdd = (1.0 - uVeil.a) * fog * uFogColor + uVeil.a * uVeil.rgb;
	vUv = aUv * uUvTransform.zw + uUvTransform.xy;
	vColor = vec4(aColor.rgb * light, aColor.a);
	gl_Position = uViewProj * world;
}
)";

// Fog and veil change only the colour, never the alpha, so a transparent surface keeps its blend
// weight. With no fog and a black veil of alpha 0.5, vKeep is 0.5 and vAdd is 0, which halves the
// colour.
const char *kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vKeep;
in vec3 vAdd;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform int uOpaque;
layout(location = 0) out vec4 fragColor;
void main() {
	vec4 base = vColor * uColor;
#ifdef TEXTURED
	base *= texture(uTex, vUv);
#endif
	fragColor = vec4(base.rgb * vKeep + vAdd, uOpaque != 0 ? 1.0 : base.a);
}
)";

} // namespace

// The defines go in front of the fragment source only; both builds share the vertex shader.
// Locations are looked up once here, and OpenGL ignores a glUniform call on location -1, so a
// uniform that a build does not use needs no special case.
bool SceneDrawer::Variant::Init(const char *name, const char *defines) {
	if (!program.Build(name, kVertex, (std::string(defines) + kFragment).c_str())) {
		return false;
	}
	uViewProj = program.Uniform("uViewProj");
	uModel = program.Uniform("uModel");
	uNormalMat = program.Uniform("uNormalMat");
	uUvTransform = program.Uniform("uUvTransform");
	uColor = program.Uniform("uColor");
	uLit = program.Uniform("uLit");
	uOpaque = program.Uniform("uOpaque");
	uSunDir = program.Uniform("uSunDir");
	uSunColor = program.Uniform("uSunColor");
	uSky = program.Uniform("uSky");
	uGround = program.Uniform("uGround");
	uFogColor = program.Uniform("uFogColor");
	uFogRange = program.Uniform("uFogRange");
	uEye = program.Uniform("uEye");
	uVeil = program.Uniform("uVeil");
	uTex = program.Uniform("uTex");
	return true;
}

bool SceneDrawer::Init(bool softwareRasteriser) {
	flushBackground = softwareRasteriser;
	// Texture lookups are the dearest part of a pixel on a software rasteriser: surfaces without a
	// picture use a program that makes none.
	return plain.Init("scene", "") && textured.Init("scene textured", "#define TEXTURED\n");
}

// Uniform values belong to one program and glUniform writes to the bound one, so each variant has
// to be bound and given the frame's values itself.
void SceneDrawer::Variant::SetFrame(const Mat4 &viewProj, const Vec3 &eye, const Vec4 &veil) const {
	const Lighting &light = Lighting::Current();
	program.Use();
	glUniformMatrix4fv(uViewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
	// The shader takes the dot product with this direction as the light's strength, which only
	// holds at unit length.
	glUniform3fv(uSunDir, 1, glm::value_ptr(math::Normalized(light.sunDirection)));
	glUniform3fv(uSunColor, 1, glm::value_ptr(light.sunColor));
	glUniform3fv(uSky, 1, glm::value_ptr(light.skyColor));
	glUniform3fv(uGround, 1, glm::value_ptr(light.groundColor));
	glUniform3fv(uFogColor, 1, glm::value_ptr(light.fogColor));
	// With a range of 10 to 50, a vertex 30 away gets 0.5 * 0.85 = 0.425 fog. The factor stops at
	// 0.85, so even the farthest surface keeps some of its own colour.
	glUniform2f(uFogRange, light.fogStart, light.fogEnd);
	glUniform3fv(uEye, 1, glm::value_ptr(eye));
	glUniform4fv(uVeil, 1, glm::value_ptr(veil));
	glUniform1i(uTex, 0);
}

// Each state is set both ways, on or off, because it would otherwise carry over from the material
// drawn before.
const SceneDrawer::Variant &SceneDrawer::Apply(const Material &m, Resources &resources) {
	const Variant &v = m.mainTexture ? textured : plain;
	v.program.Use();
	glUniform4fv(v.uColor, 1, glm::value_ptr(m.color));
	glUniform1i(v.uLit, m.lit ? 1 : 0);
	glUniform1i(v.uOpaque, m.Transparent() ? 0 : 1);
	glUniform4f(v.uUvTransform, m.textureOffset.x, m.textureOffset.y, m.textureScale.x, m.textureScale.y);
	if (m.mainTexture) {
		glBindTexture(GL_TEXTURE_2D, resources.TextureFor(*m.mainTexture));
	}
	if (m.doubleSided) {
		glDisable(GL_CULL_FACE);
	} else {
		glEnable(GL_CULL_FACE);
	}
	if (m.Transparent()) {
		glEnable(GL_BLEND);
		// Transparent surfaces are still tested against depth but do not write it, so they cannot
		// hide what is drawn after them.
		glDepthMask(GL_FALSE);
	} else {
		glDisable(GL_BLEND);
		glDepthMask(GL_TRUE);
	}
	// Surfaces drawn onto others (shadows, markings) are pulled towards the eye a little.
	if (m.queueOffset < 0 && m.Transparent()) {
		glEnable(GL_POLYGON_OFFSET_FILL);
		glPolygonOffset(-1.0f, -4.0f);
	} else {
		glDisable(GL_POLYGON_OFFSET_FILL);
	}
	return v;
}

int SceneDrawer::Draw(const Camera &camera, float aspect, const Vec4 &veil, RenderQueue &queue, Resources &resources) {
	const Vec3 eye = camera.GetTransform().Position();
	std::vector<DrawCall> &calls = queue.Calls();
	// This reorders the queue itself, since calls is a reference into it.
	SortForDrawing(calls, eye);

	const Mat4 viewProj = camera.ProjectionMatrix(aspect) * camera.ViewMatrix();
	plain.SetFrame(viewProj, eye, veil);
	textured.SetFrame(viewProj, eye, veil);
	glActiveTexture(GL_TEXTURE0);

	glEnable(GL_DEPTH_TEST);
	glDepthFunc(GL_LEQUAL);
	// The engine's view is left-handed: a front face (see Mesh.h) shows clockwise.
	glFrontFace(GL_CW);
	glCullFace(GL_BACK);
	glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

	const Material *current = nullptr;
	const Variant *v = &plain;
	int issued = 0;
	for (const DrawCall &c : calls) {
		if (c.material != current) {
			// Flushes once the last background material is done and before the first other one is
			// applied; the background's draws are all queued by then.
			if (flushBackground && current && current->Background() && !c.material->Background()) {
				glFlush();
			}
			v = &Apply(*c.material, resources);
			current = c.material;
		}
		const GpuMesh &gpu = resources.MeshFor(*c.mesh);
		// The inverse transpose keeps normals at right angles to their faces under uneven scaling:
		// a scale of (2, 1, 1) gives (0.5, 1, 1) for normals.
		const glm::mat3 normalMat = glm::transpose(glm::inverse(glm::mat3(c.model)));
		glUniformMatrix4fv(v->uModel, 1, GL_FALSE, glm::value_ptr(c.model));
		glUniformMatrix3fv(v->uNormalMat, 1, GL_FALSE, glm::value_ptr(normalMat));
		glBindVertexArray(gpu.vao);
		glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
		++issued;
	}
	glBindVertexArray(0);
	// The last material may have been transparent. glClear obeys the depth mask, so leaving it off
	// would stop a later depth clear from working.
	glDepthMask(GL_TRUE);
	glDisable(GL_BLEND);
	glDisable(GL_POLYGON_OFFSET_FILL);
	return issued;
}

} // namespace engine::gl
