#pragma once
// GlResources: the GPU copies of meshes and textures, made on first use, refreshed when their
// version moves on, and let go when nothing drew them for a while (a scene change).

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>

namespace engine::gl {

struct GpuMesh {
	GLuint				vao = 0;
	GLuint				vbo = 0;
	GLuint				ebo = 0;
	GLsizei				indexCount = 0;
	uint64_t			version = 0;
	long				lastUsed = 0;
};

struct GpuTexture {
	GLuint				id = 0;
	uint64_t			version = 0;
	long				lastUsed = 0;
};

class Resources {
public:
						Resources() = default;
						~Resources();
						Resources(const Resources &) = delete;
	Resources &			operator=(const Resources &) = delete;

	const GpuMesh &		MeshFor(const Mesh &mesh);
	GLuint				TextureFor(const Texture &texture);
	GLuint				WhiteTexture();

	// Once per frame: frees what has not been drawn for `unusedFrames` frames.
	void				EndFrame(long unusedFrames = 600);
	// Frees every copy (short of memory): what the next frame draws is uploaded again, and copies
	// of pictures that are gone (a text no longer cached) do not wait for the sweep.
	void				ReleaseAll();
	size_t				MeshCount() const { return meshes.size(); }
	size_t				TextureCount() const { return textures.size(); }

private:
	void				Upload(GpuMesh &gpu, const Mesh &mesh);
	void				Upload(GpuTexture &gpu, const Texture &texture);
	// Levels 1 onwards of the bound texture, down to one pixel.
	void				UploadMipLevels(const Texture &texture);
	void				FreeUnusedFor(long unusedFrames);

	std::unordered_map<uint64_t, GpuMesh> meshes;
	std::unordered_map<uint64_t, GpuTexture> textures;
	std::shared_ptr<Texture> white;
	long				frame = 0;
};

} // namespace engine::gl
