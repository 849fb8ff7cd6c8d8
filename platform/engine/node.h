#pragma once
// The engine's scene graph, reduced to what the game uses: reference-counted nodes with tagged
// children, a scene, and layers that receive touches, keys and a draw call.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace qvt::eng {

class Renderer;

// Reference counting with an autorelease pool drained after every frame.
class Ref {
 public:
  virtual ~Ref() = default;
  void retain() { ++refs_; }
  void release();
  Ref* autorelease();
  int referenceCount() const { return refs_; }

 private:
  int refs_ = 1;
};

class AutoreleasePool {
 public:
  static AutoreleasePool& instance();
  void add(Ref* r) { pending_.push_back(r); }
  void clear();  // releases every object added since the last clear

 private:
  std::vector<Ref*> pending_;
};

class Node : public Ref {
 public:
  ~Node() override;
  virtual bool init() { return true; }
  // Draws this node; the transform maps node space to clip space.
  virtual void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {}
  // Draws this node, then its children.
  void visit(Renderer* renderer, const Mat4& transform, uint32_t flags);

  void addChild(Node* child);
  void addChild(Node* child, int tag);
  void removeChild(Node* child, bool cleanup = true);
  Node* getChildByTag(int tag) const;
  const std::vector<Node*>& getChildren() const { return children_; }
  Node* getParent() const { return parent_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }

 private:
  std::vector<Node*> children_;
  // The children as they were when visit() began; kept between frames so visiting allocates nothing.
  std::vector<Node*> visiting_;
  Node* parent_ = nullptr;
  int tag_ = -1;
};

class Scene : public Node {
 public:
  static Scene* create();
};

struct Touch {
  int id = 0;
  Vec2 location;  // screen pixels, origin at the bottom-left corner
};

class Event {};

// All changed touches of one input event at once.
struct EventListenerTouchAllAtOnce {
  using Fn = std::function<void(const std::vector<Touch*>&, Event*)>;
  Fn onTouchesBegan, onTouchesMoved, onTouchesEnded, onTouchesCancelled;
};

struct EventListenerKeyboard {
  using Fn = std::function<void(int keyCode, Event*)>;
  Fn onKeyPressed, onKeyReleased;
};

// Engine key codes the game relies on.
enum KeyCode : int {
  KEY_NONE = 0,
  KEY_BACK = 6,  // escape on the desktop
  KEY_BACKSPACE = 7,
  KEY_TAB = 8,
  KEY_RETURN = 9,
  KEY_LEFT_SHIFT = 12,
  KEY_RIGHT_SHIFT = 13,
  KEY_LEFT_CTRL = 14,
  KEY_RIGHT_CTRL = 15,
  KEY_LEFT_ALT = 16,
  KEY_RIGHT_ALT = 17,
  KEY_LEFT_ARROW = 26,
  KEY_RIGHT_ARROW = 27,
  KEY_UP_ARROW = 28,
  KEY_DOWN_ARROW = 29,
  KEY_SPACE = 59,
  KEY_MINUS = 73,   // with Shift: '_'
  KEY_PERIOD = 74,
  KEY_0 = 76,  // KEY_0 .. KEY_9 are consecutive
  KEY_A = 124,  // KEY_A .. KEY_Z are consecutive, one code per letter in either case
};
constexpr int keyForDigit(int d) { return KEY_0 + d; }
constexpr int keyForLetter(char c) { return KEY_A + ((c | 0x20) - 'a'); }

class Layer : public Node {
 public:
  // Registers the listeners with the running director's dispatcher.
  void addTouchListener(const EventListenerTouchAllAtOnce& l) { touch_ = l; hasTouch_ = true; }
  void addKeyboardListener(const EventListenerKeyboard& l) { keys_ = l; hasKeys_ = true; }
  const EventListenerTouchAllAtOnce* touchListener() const { return hasTouch_ ? &touch_ : nullptr; }
  const EventListenerKeyboard* keyboardListener() const { return hasKeys_ ? &keys_ : nullptr; }
  // The engine's per-frame update; the game runs from draw instead.
  virtual void update(float dt) {}

 private:
  EventListenerTouchAllAtOnce touch_;
  EventListenerKeyboard keys_;
  bool hasTouch_ = false, hasKeys_ = false;
};

}  // namespace qvt::eng
