/*
 * Keeps GL copies of meshes and textures, keyed by the id of the engine object. MeshFor and
 * TextureFor upload when the stored version differs from the object's and stamp the entry with the
 * current frame. EndFrame advances that frame count and now and then frees entries that have gone
 * unused; a freed one is uploaded again when next asked for.
 */
#include "engine/render/gl/GlResources.h"

#include "engine/render/MipLevels.h"

#include <cstddef>

namespace engine::gl {

// Deletes GL objects, so the context that owns them must still be current.
Resources::~Resources() {
	for (auto &[id, m] : meshes) {
		glDeleteVertexArrays(1, &m.vao);
		glDeleteBuffers(1, &m.vbo);
		glDeleteBuffers(1, &m.ebo);
	}
	for (auto &[id, t] : textures) {
		glDeleteTextures(1, &t.id);
	}
}

// The returned reference points into the cache, so it must not be held past an EndFrame or
// ReleaseAll that may erase the entry.
const GpuMesh &Resources::MeshFor(const Mesh &mesh) {
	GpuMesh &gpu = meshes[mesh.Id()];
	if (gpu.version != mesh.Version()) {
		Upload(gpu, mesh);
	}
	gpu.lastUsed = frame;
	return gpu;
}

void Resources::Upload(GpuMesh &gpu, const Mesh &mesh) {
	// The GL names are made once; later versions replace the contents of the same buffers.
	if (!gpu.vao) {
		glGenVertexArrays(1, &gpu.vao);
		glGenBuffers(1, &gpu.vbo);
		glGenBuffers(1, &gpu.ebo);
	}
	// The vertex array has to be bound first, because it records the index buffer and the
	// attribute layout set below. It is unbound at the end so that later buffer bindings don't
	// alter it.
	glBindVertexArray(gpu.vao);
	glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
	glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(),
				 GL_STATIC_DRAW);
	glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
	glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
				 mesh.indices.data(), GL_STATIC_DRAW);
	const GLsizei stride = sizeof(Vertex);
	// Locations 0 to 3 are position, normal, uv and colour; vertex shaders must declare their
	// inputs to match.
	glEnableVertexAttribArray(0);
	glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void *>(offsetof(Vertex, position)));
	glEnableVertexAttribArray(1);
	glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void *>(offsetof(Vertex, normal)));
	glEnableVertexAttribArray(2);
	glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void *>(offsetof(Vertex, uv)));
	glEnableVertexAttribArray(3);
	glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void *>(offsetof(Vertex, color)));
	glBindVertexArray(0);
	gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
	gpu.version = mesh.Version();
}

GLuint Resources::TextureFor(const Texture &texture) {
	GpuTexture &gpu = textures[texture.Id()];
	if (gpu.version != texture.Version()) {
		Upload(gpu, texture);
	}
	gpu.lastUsed = frame;
	return gpu.id;
}

void Resources::Upload(GpuTexture &gpu, const Texture &texture) {
	if (!gpu.id) {
		glGenTextures(1, &gpu.id);
	}
	glBindTexture(GL_TEXTURE_2D, gpu.id);
	glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
	glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
				 texture.Pixels().data());
	const bool linear = texture.filter == TextureFilter::Linear;
	// Mip levels go only with linear filtering; a nearest texture ignores its `mipmaps` flag.
	const bool mipmapped = texture.mipmaps && linear;
	if (mipmapped) {
		UploadMipLevels(texture);
	}
	const GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
	if (mipmapped) {
		// Nearest mip level, filtered within it: what software rasterisers can afford, and no
		// visible difference on the flat, low-detail pictures of this game.
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
	} else {
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR : GL_NEAREST);
	}
	gpu.version = texture.Version();
}

void Resources::UploadMipLevels(const Texture &texture) {
	MipLevel level = HalfLevel(texture.Pixels().data(), texture.Width(), texture.Height());
	// GL treats a mipmapped texture as incomplete unless its levels run down to 1 x 1, so the loop
	// ends only there. A 4 x 4 picture adds levels of 2 x 2 and 1 x 1.
	for (GLint index = 1;; ++index) {
		glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.pixels.data());
		if (level.width == 1 && level.height == 1) {
			return;
		}
		level = HalfLevel(level.pixels.data(), level.width, level.height);
	}
}

GLuint Resources::WhiteTexture() {
	// Made like every UI picture (mipmapped, not repeated, sides of powers of two), so drawing it
	// needs no shader state of its own.
	if (!white) {
		// Only the Texture is kept here; its GL copy ages in the cache like the others and is
		// uploaded again if it was freed.
		white = Texture::Create(4, 4);
		white->repeat = false;
	}
	return TextureFor(*white);
}

void Resources::EndFrame(long unusedFrames) {
	++frame;
	// Sweeping every 120th frame spares the others the walk, so an entry can outlive
	// `unusedFrames` by up to 119 frames.
	if (frame % 120 == 0) {
		FreeUnusedFor(unusedFrames);
	}
}

// With a limit of 0 no entry counts as recent, since lastUsed is never ahead of `frame`, so
// everything is freed.
void Resources::ReleaseAll() { FreeUnusedFor(0); }

void Resources::FreeUnusedFor(long unusedFrames) {
	// The GL objects are deleted inside the test because erasing the entry loses their names. With
	// a limit of 60, an entry last used in frame 100 is kept at 159 and freed at 160.
	std::erase_if(meshes, [&](auto &entry) {
		const GpuMesh &m = entry.second;
		if (frame - m.lastUsed < unusedFrames) {
			return false;
		}
		glDeleteVertexArrays(1, &m.vao);
		glDeleteBuffers(1, &m.vbo);
		glDeleteBuffers(1, &m.ebo);
		return true;
	});
	std::erase_if(textures, [&](auto &entry) {
		if (frame - entry.second.lastUsed < unusedFrames) {
			return false;
		}
		glDeleteTextures(1, &entry.second.id);
		return true;
	});
}

} // namespace engine::gl
