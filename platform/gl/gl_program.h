#pragma once
// GL programs of the game and their states (a program with its own uniform values).
//
// Every program is linked with the attribute locations of gl_state.h under the names a_position,
// a_color, a_texCoord and a_texCoord1, reads its transform from "u_mvpMatrix" (game units to clip
// space) and its texture from "u_texture" on unit 0.
#include <map>
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/node.h"
#include "platform/gl/gl.h"

namespace qvt::eng {

class GLProgram : public Ref {
 public:
  // Compiles and links bundle shader files. Never null: a missing file, a compile error (its info
  // log is logged) or a link error gives the flat-colour fallback program.
  static GLProgram* createWithFilenames(const std::string& vshPath, const std::string& fshPath);
  // The same from source texts; `name` names the program in log lines.
  static GLProgram* createWithSources(const std::string& vsh, const std::string& fsh, const std::string& name);
  // Plain magenta wherever it draws.
  static GLProgram* createFallback();

  ~GLProgram() override;

  GLuint getProgram() const { return program_; }
  GLint getUniformLocation(const std::string& name) const;
  GLint mvpLocation() const { return mvp_; }
  bool isFallback() const { return fallback_; }

  static constexpr const char* UNIFORM_MVP = "u_mvpMatrix";
  static constexpr const char* UNIFORM_TEXTURE = "u_texture";

 private:
  GLProgram() = default;
  bool build(const std::string& vsh, const std::string& fsh, const std::string& name);

  GLuint program_ = 0;
  GLint mvp_ = -1;
  bool fallback_ = false;
};

// A program with uniform values of its own. Several states may share one program; applying a
// state uploads all of its values, so each draws with its own.
class GLProgramState : public Ref {
 public:
  explicit GLProgramState(GLProgram* program);  // retains the program
  ~GLProgramState() override;

  // A new state on the same program with a copy of this one's values (reference count 1).
  GLProgramState* clone() const;

  void setUniformFloat(const std::string& name, float v);
  void setUniformVec4(const std::string& name, const float v[4]);
  void setUniformFloat(GLint location, float v);
  void setUniformVec4(GLint location, const float v[4]);
  // Values as stored (for tests and debugging); false when the uniform was never set.
  bool getUniform(GLint location, float out[4]) const;

  // Makes the program current, sets its transform and uploads the stored values.
  void apply(const Mat4& mvp) const;

  GLProgram* getGLProgram() const { return program_; }

 private:
  struct Value {
    int count = 1;  // 1 float or 4 floats
    float v[4] = {0, 0, 0, 0};
  };
  GLProgram* program_;
  std::map<GLint, Value> values_;
};

}  // namespace qvt::eng
