/*
 * Implements shared ownership for the scene graph: a parent holds one reference to each child,
 * while parent_ is a plain back pointer that owns nothing. Objects start with one reference, which
 * autorelease() leaves to the pool to drop at the next clear().
 */
#include "platform/engine/node.h"

#include <algorithm>

namespace qvt::eng {

void Ref::release() {
  if (--refs_ == 0) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::instance().add(this);
  return this;
}

AutoreleasePool& AutoreleasePool::instance() {
  static AutoreleasePool p;
  return p;
}

void AutoreleasePool::clear() {
  std::vector<Ref*> now;
  // Emptied before releasing, because a destructor may autorelease further objects; those wait for
  // the next clear().
  now.swap(pending_);
  for (Ref* r : now) r->release();
}

Node::~Node() {
  for (Node* c : children_) {
    c->parent_ = nullptr;
    c->release();
  }
}

void Node::visit(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  draw(renderer, transform, flags);
  // Children may be removed while drawing: walk a copy, reusing its storage every frame.
  visiting_.assign(children_.begin(), children_.end());
  for (Node* c : visiting_) c->visit(renderer, transform, flags);
}

void Node::addChild(Node* child) {
  // A node has at most one parent, so a child that already has one is left where it is.
  if (!child || child->parent_) return;
  child->retain();
  child->parent_ = this;
  children_.push_back(child);
}

void Node::addChild(Node* child, int tag) {
  if (!child) return;
  child->setTag(tag);
  addChild(child);
}

void Node::removeChild(Node* child, bool) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  children_.erase(it);
  child->parent_ = nullptr;
  // Comes last, as it may delete the child.
  child->release();
}

Node* Node::getChildByTag(int tag) const {
  for (Node* c : children_)
    if (c->getTag() == tag) return c;
  return nullptr;
}

Scene* Scene::create() {
  auto* s = new Scene();
  s->autorelease();
  return s;
}

}  // namespace qvt::eng
