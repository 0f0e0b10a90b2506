/*
 * Compiles a vertex and a fragment shader and links them into one program, logging the driver's
 * message when a step fails. Build puts the same Header before both bodies, so neither may carry
 * its own version line. A GL context must be current for building and for destroying a built
 * program.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/core/Log.h"

#include <vector>

namespace engine::gl {

namespace {

GLuint Compile(const char *name, GLenum kind, const std::string &source) {
	const GLuint shader = glCreateShader(kind);
	const char *text = source.c_str();
	glShaderSource(shader, 1, &text, nullptr);
	glCompileShader(shader);
	GLint ok = GL_FALSE;
	glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
	if (!ok) {
		GLint length = 0;
		glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
		// At least one zeroed byte, so the text is terminated even when the driver reports no log.
		std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
		glGetShaderInfoLog(shader, length, nullptr, log.data());
		Log::Errorf("Render: {} {} shader does not compile: {}", name, kind == GL_VERTEX_SHADER ? "vertex" : "fragment",
					log.data());
		glDeleteShader(shader);
		return 0;
	}
	return shader;
}

} // namespace

Program::~Program() {
	if (id) {
		glDeleteProgram(id);
	}
}

std::string Program::Header() {
	if (!epoxy_is_desktop_gl()) {
		return "#version 300 es\nprecision highp float;\nprecision mediump int;\n";
	}
	return "#version 330 core\n";
}

bool Program::Build(const char *name, const char *vertexBody, const char *fragmentBody) {
	const GLuint vs = Compile(name, GL_VERTEX_SHADER, Header() + vertexBody);
	const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, Header() + fragmentBody);
	if (!vs || !fs) {
		// One stage may have compiled although the other failed.
		if (vs) glDeleteShader(vs);
		if (fs) glDeleteShader(fs);
		return false;
	}
	id = glCreateProgram();
	glAttachShader(id, vs);
	glAttachShader(id, fs);
	glLinkProgram(id);
	// Attached shaders are only marked here; GL frees them together with the program.
	glDeleteShader(vs);
	glDeleteShader(fs);
	GLint ok = GL_FALSE;
	glGetProgramiv(id, GL_LINK_STATUS, &ok);
	if (!ok) {
		char log[1024] = {};
		glGetProgramInfoLog(id, sizeof(log), nullptr, log);
		Log::Errorf("Render: {} shaders do not link: {}", name, log);
		glDeleteProgram(id);
		// Keeps the destructor from deleting the program again.
		id = 0;
		return false;
	}
	return true;
}

} // namespace engine::gl
