// Builds a GLSL 1.20 program that turns packed YUV texels into RGB on the GPU, and hands it to the
// caller for drawing. Ready must have returned true before Use: it checks the context, compiles
// and links, and looks up the uniforms that Use fills. Both outcomes are remembered in the object,
// so calling Ready before each draw costs one test. After Release the next Ready builds the
// program again.
#define GL_GLEXT_PROTOTYPES 1
#include "YuvShader.h"

#include <GL/glext.h>
#include <syslog.h>

#include <atomic>
#include <cstdio>

namespace {

// No matrix is applied, so vertices must arrive in clip space. Texture coordinates must be in
// texels, not 0 to 1, because the fragment shader divides by textureSize itself.
constexpr const char* kVertexSource = R"(#version 120
varying vec2 texel;
void main() {
  gl_Position = gl_Vertex;
  texel = gl_MultiTexCoord0.xy;
}
)";

// Y is read at the pixel's texel; U and V at the centres of the pair's two texels.
constexpr const char* kFragmentSource = R"(#version 120
uniform sampler2D frame;
uniform vec2 textureSize;
uniform vec4 area;
varying vec2 texel;

vec4 at(vec2 position) { return texture2D(frame, position / textureSize); }

void main() {
  vec2 position = clamp(texel, area.xy + 0.5, area.zw - 0.5);
  float y = at(position).r * 255.0;
  float pairLeft = floor(position.x * 0.5) * 2.0;
  vec2 chroma = vec2(128.0);
  if (pairLeft + 1.0 < textureSize.x) {
    chroma = vec2(at(vec2(pairLeft + 0.5, position.y)).g, at(vec2(pairLeft + 1.5, position.y)).g) * 255.0;
  }
  float cb = chroma.x - 128.0;
  float cr = chroma.y - 128.0;
  float luma = 298.0 * (y - 16.0) + 128.5;
  vec3 rgb = floor((vec3(luma) + vec3(409.0 * cr, -100.0 * cb - 208.0 * cr, 516.0 * cb)) / 256.0);
  gl_FragColor = vec4(clamp(rgb, 0.0, 255.0) / 255.0, 1.0);
}
)";

// GLSL writes its minor version with two digits, so "1.20" is read as 1 and 20, and the least
// minor is 20 rather than 2.
constexpr int kLeastMajor = 1;
constexpr int kLeastMinor = 20;

// Said once a process: the frames are then converted on the CPU.
void LogFallback(const char* why) {
  // exchange returns the earlier value, so just one caller sees false even when several threads
  // fail at once; later reasons are dropped.
  static std::atomic<bool> said{false};
  if (!said.exchange(true)) {
    syslog(LOG_NOTICE, "PixelPainter: %s, converting frames on the CPU", why);
  }
}

// Gives 0 when compiling fails, with the shader object already deleted, so the caller has nothing
// to clean up.
GLuint CompiledShader(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled != GL_TRUE) {
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// The linked program of the two shaders, or 0.
GLuint LinkedProgram() {
  const GLuint vertex = CompiledShader(GL_VERTEX_SHADER, kVertexSource);
  const GLuint fragment = CompiledShader(GL_FRAGMENT_SHADER, kFragmentSource);
  GLuint program = 0;
  if (vertex != 0 && fragment != 0) {
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
      glDeleteProgram(program);
      program = 0;
    }
  }
  // Attached shaders go with their program.
  glDeleteShader(vertex);
  // glDeleteShader ignores 0, so a shader that failed to compile needs no test here.
  glDeleteShader(fragment);
  return program;
}

// A null version, which glGetString gives on an error, counts as too old, and so does text that
// does not start with a number, such as "OpenGL ES 3.0". The minor number matters only when the
// majors are equal: 4.0 passes for 3.1.
bool AtLeast(const char* version, int leastMajor, int leastMinor) {
  int major = 0;
  int minor = 0;
  if (version == nullptr || std::sscanf(version, "%d.%d", &major, &minor) != 2) {
    return false;
  }
  return major > leastMajor || (major == leastMajor && minor >= leastMinor);
}

}  // namespace

bool YuvShader::Supported() {
  // Two-channel textures come with OpenGL 3.0.
  return AtLeast(reinterpret_cast<const char*>(glGetString(GL_VERSION)), 3, 0) &&
         AtLeast(reinterpret_cast<const char*>(glGetString(GL_SHADING_LANGUAGE_VERSION)), kLeastMajor, kLeastMinor);
}

bool YuvShader::Ready() {
  // A failure is final for this object: Release does not reset m_failed.
  if (m_program != 0 || m_failed) {
    return m_program != 0;
  }
  if (!Supported()) {
    m_failed = true;
    LogFallback("no OpenGL 3.0 with GLSL 1.20 in this context");
    return false;
  }
  m_program = LinkedProgram();
  if (m_program == 0) {
    m_failed = true;
    LogFallback("the YUV program does not build in this OpenGL context");
    return false;
  }
  // Locations belong to one linked program, so they are looked up again after each build.
  m_frame = glGetUniformLocation(m_program, "frame");
  m_textureSize = glGetUniformLocation(m_program, "textureSize");
  m_area = glGetUniformLocation(m_program, "area");
  return true;
}

void YuvShader::Use(GLsizei textureWidth, GLsizei textureHeight, float left, float top, float right,
                    float bottom) const {
  // glUniform calls write to the program in use, so this has to come first.
  glUseProgram(m_program);
  glUniform1i(m_frame, 0);
  glUniform2f(m_textureSize, static_cast<float>(textureWidth), static_cast<float>(textureHeight));
  // The shader clamps to half a texel inside these edges: columns 0 to 4 are read from 0.5 to 3.5,
  // so nothing outside the area is sampled.
  glUniform4f(m_area, left, top, right, bottom);
}

void YuvShader::Release() {
  if (m_program != 0) {
    glDeleteProgram(m_program);
    m_program = 0;
  }
}
