/*
 * Builds GL programs from shader text and holds sets of uniform values to draw them with. The
 * create functions lead to build(), and a failed read, compile or link ends in a magenta program
 * instead of an error for the caller. A state only stores values when they are set; apply() sends
 * them, through the gl_frame calls, so they are kept with the rest of the frame. Reference counts
 * tie the two together: a state retains its program for its whole life.
 */
#include "platform/gl/gl_program.h"

#include <vector>

#include "platform/fileutils.h"
#include "platform/gl/gl_frame.h"
#include "platform/gl/gl_state.h"
#include "platform/log.h"

namespace qvt::eng {

namespace {

// Uses the attribute and transform names build() looks up, so the fallback is placed like any
// other program. It has no texture and no colour input.
const char* const FALLBACK_VSH =
    "attribute vec2 a_position;\n"
    "uniform mat4 u_mvpMatrix;\n"
    "void main() { gl_Position = u_mvpMatrix * vec4(a_position, 0.0, 1.0); }\n";
const char* const FALLBACK_FSH =
    "precision mediump float;\n"
    "void main() { gl_FragColor = vec4(1.0, 0.0, 1.0, 1.0); }\n";

std::string infoLog(GLuint object, bool isShader) {
  GLint len = 0;
  if (isShader) glGetShaderiv(object, GL_INFO_LOG_LENGTH, &len);
  else glGetProgramiv(object, GL_INFO_LOG_LENGTH, &len);
  // The length counts the closing zero, so 1 means an empty log.
  if (len <= 1) return "(no info log)";
  std::vector<char> buf(size_t(len) + 1, 0);
  if (isShader) glGetShaderInfoLog(object, len, nullptr, buf.data());
  else glGetProgramInfoLog(object, len, nullptr, buf.data());
  std::string s(buf.data());
  // One log line: the info log's own line breaks become separators.
  for (char& c : s)
    if (c == '\n' || c == '\r') c = ' ';
  return s;
}

// Returns 0 on failure, with the log written and the shader object already deleted.
GLuint compile(GLenum type, const std::string& src, const std::string& name) {
  GLuint sh = glCreateShader(type);
  const char* text = src.c_str();
  glShaderSource(sh, 1, &text, nullptr);
  glCompileShader(sh);
  GLint ok = 0;
  glGetShaderiv(sh, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    log("shader %s (%s) does not compile: %s", name.c_str(), type == GL_VERTEX_SHADER ? "vertex" : "fragment",
        infoLog(sh, true).c_str());
    glDeleteShader(sh);
    return 0;
  }
  return sh;
}

}  // namespace

GLProgram* GLProgram::createWithFilenames(const std::string& vshPath, const std::string& fshPath) {
  const FileUtils& fu = FileUtils::instance();
  std::vector<uint8_t> v, f;
  if (!fu.getDataFromFile(vshPath, v) || !fu.getDataFromFile(fshPath, f)) {
    log("shader: cannot read \"%s\" or \"%s\", drawing flat magenta instead", vshPath.c_str(), fshPath.c_str());
    return createFallback();
  }
  // The vertex shader's path names the whole program in log lines; compile() adds which of the two
  // shaders failed.
  return createWithSources(std::string(v.begin(), v.end()), std::string(f.begin(), f.end()), vshPath);
}

GLProgram* GLProgram::createWithSources(const std::string& vsh, const std::string& fsh, const std::string& name) {
  auto* p = new GLProgram();
  if (p->build(vsh, fsh, name)) return p;
  // Drops the only reference, so the failed program is destroyed before the fallback takes its
  // place.
  p->release();
  log("shader %s: drawing flat magenta instead", name.c_str());
  return createFallback();
}

GLProgram* GLProgram::createFallback() {
  auto* p = new GLProgram();
  p->fallback_ = true;
  // The result is not checked, so a failure here cannot lead back to another fallback. The program
  // then keeps the name 0 and apply() does nothing with it.
  p->build(FALLBACK_VSH, FALLBACK_FSH, "fallback");
  return p;
}

bool GLProgram::build(const std::string& vsh, const std::string& fsh, const std::string& name) {
  // Drawing kept so far must run before GL is touched directly. It also makes useProgram() below
  // act at once, which glUniform1i needs because it writes to the current program.
  gl::frame::flush();
  if (!gl::hasContext()) return true;  // nothing to compile for; the program draws nothing
  const GLuint vs = compile(GL_VERTEX_SHADER, vsh, name);
  // The fragment shader is not tried after a failed vertex shader, so on failure only vs can be
  // left to delete.
  const GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, fsh, name) : 0;
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  // Attribute locations take effect at link time, so they must be bound before glLinkProgram.
  glBindAttribLocation(program_, gl::VERTEX_ATTRIB_POSITION, "a_position");
  glBindAttribLocation(program_, gl::VERTEX_ATTRIB_COLOR, "a_color");
  glBindAttribLocation(program_, gl::VERTEX_ATTRIB_TEX_COORD, "a_texCoord");
  glBindAttribLocation(program_, gl::VERTEX_ATTRIB_TEX_COORD1, "a_texCoord1");
  glLinkProgram(program_);
  // Attached shaders are only marked for deletion here and go away with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    log("shader %s does not link: %s", name.c_str(), infoLog(program_, false).c_str());
    gl::deleteProgram(program_);
    // Back to 0 so the destructor does not delete the same name again.
    program_ = 0;
    return false;
  }
  mvp_ = glGetUniformLocation(program_, UNIFORM_MVP);
  const GLint tex = glGetUniformLocation(program_, UNIFORM_TEXTURE);
  // The sampler is set once, since a program keeps its uniform values between uses. A location of
  // -1 means the shader has no such uniform in use.
  if (tex >= 0) {
    gl::useProgram(program_);
    glUniform1i(tex, 0);
  }
  return true;
}

GLProgram::~GLProgram() { gl::deleteProgram(program_); }

GLint GLProgram::getUniformLocation(const std::string& name) const {
  // The setters of GLProgramState ignore -1, so values given to a program without a GL object are
  // dropped quietly.
  if (!program_) return -1;
  return glGetUniformLocation(program_, name.c_str());
}

// The program must not be null. Taking a reference lets the caller release its own.
GLProgramState::GLProgramState(GLProgram* program) : program_(program) { program_->retain(); }

GLProgramState::~GLProgramState() { program_->release(); }

GLProgramState* GLProgramState::clone() const {
  auto* s = new GLProgramState(program_);
  // The map is copied, so later changes to either state leave the other alone.
  s->values_ = values_;
  return s;
}

void GLProgramState::setUniformFloat(const std::string& name, float v) {
  setUniformFloat(program_->getUniformLocation(name), v);
}

void GLProgramState::setUniformVec4(const std::string& name, const float v[4]) {
  setUniformVec4(program_->getUniformLocation(name), v);
}

void GLProgramState::setUniformFloat(GLint location, float v) {
  // A name the shader does not use gives -1, and storing it would only add a useless upload to
  // every apply().
  if (location < 0) return;
  Value& u = values_[location];
  u.count = 1;
  u.v[0] = v;
}

void GLProgramState::setUniformVec4(GLint location, const float v[4]) {
  if (location < 0) return;
  Value& u = values_[location];
  u.count = 4;
  for (int i = 0; i < 4; ++i) u.v[i] = v[i];
}

bool GLProgramState::getUniform(GLint location, float out[4]) const {
  auto it = values_.find(location);
  if (it == values_.end()) return false;
  // All four slots are copied; for a value set as a single float only the first one counts.
  for (int i = 0; i < 4; ++i) out[i] = it->second.v[i];
  return true;
}

void GLProgramState::apply(const Mat4& mvp) const {
  const GLuint p = program_->getProgram();
  if (!p) return;
  // Must come before the uniforms, which go to whichever program is current.
  gl::useProgram(p);
  if (program_->mvpLocation() >= 0) gl::uniformMatrix4fv(program_->mvpLocation(), mvp.m);
  for (const auto& [loc, u] : values_) {
    // The count picks the GL call, which has to match the type declared in the shader.
    if (u.count == 1) gl::uniform1f(loc, u.v[0]);
    else gl::uniform4fv(loc, u.v);
  }
}

}  // namespace qvt::eng
