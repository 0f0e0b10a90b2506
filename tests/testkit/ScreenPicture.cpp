/*
 * Decodes an image file into rows of three bytes per pixel, leaving the pixels empty when it
 * cannot be read.
 */
#include "testkit/ScreenPicture.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace screenpicture {

Picture Load(const std::string &path) {
	Picture p;
	int comp = 0;
	unsigned char *data = stbi_load(path.c_str(), &p.width, &p.height, &comp, 3);
	if (data) {
		p.rgb.assign(data, data + size_t(p.width) * p.height * 3);
		stbi_image_free(data);
	}
	return p;
}

} // namespace screenpicture
