#pragma once
// GlProgram: one linked shader program, written once in the GLSL subset that desktop GL 3.3 core
// and GLES 3.0 share; the version line is added for the context in use.

#include <epoxy/gl.h>

#include <string>

namespace engine::gl {

class Program {
public:
						Program() = default;
						~Program();
						Program(const Program &) = delete;
	Program &			operator=(const Program &) = delete;

	// False (with the compiler's log written to the engine log) when it does not build.
	bool				Build(const char *name, const char *vertexBody, const char *fragmentBody);
	void				Use() const { glUseProgram(id); }
	GLint				Uniform(const char *uniformName) const { return glGetUniformLocation(id, uniformName); }
	GLuint				Id() const { return id; }

	// "#version 330 core" on desktop, "#version 300 es" with default precisions on GLES.
	static std::string	Header();

private:
	GLuint				id = 0;
};

} // namespace engine::gl
