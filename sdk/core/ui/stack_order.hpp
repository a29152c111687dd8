#pragma once

#include <algorithm>
#include <typeinfo>
#include <vector>

// The SDK's screen and popup stacks: a vector whose back is the top. A screen's or popup's
// sort order is its sibling index under its manager's parent, which is its drawing order.
namespace GamePlugins::stack_order {

// Puts the entry with `sortOrder` on top with the highest order: the others keep their order
// among themselves and are given the orders from the lowest one they had, the moved one the
// next. Nothing moves when no entry has that order.
template <class T>
void MoveElementToTopStack(std::vector<T*>& stack, int sortOrder) {
  auto moved = std::find_if(stack.begin(), stack.end(),
                            [&](const T* item) { return item->mSortOrder == sortOrder; });
  if (moved == stack.end()) return;
  T* top = *moved;
  stack.erase(moved);
  int next = top->mSortOrder;
  for (const T* item : stack) next = std::min(next, item->mSortOrder);
  for (T* item : stack) item->ChangeSortOrder(next++);
  top->ChangeSortOrder(next);
  stack.push_back(top);
}

// Takes `item` out of the stack, the entries above it kept in their order; a stack without it
// is left whole. True when it was there.
template <class T>
bool RemoveFromStack(std::vector<T*>& stack, const T* item) {
  auto found = std::find(stack.begin(), stack.end(), item);
  if (found == stack.end()) return false;
  stack.erase(found);
  return true;
}

template <class T>
bool Holds(const std::vector<T*>& list, const T* item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// The first entry that is a T, or null.
template <class T, class Item>
T* FirstOf(const std::vector<Item*>& list) {
  for (Item* item : list) {
    if (auto* found = dynamic_cast<T*>(item)) return found;
  }
  return nullptr;
}

// The stack is not empty and its top is exactly a T (not a kind of T).
template <class T, class Item>
bool TopIs(const std::vector<Item*>& stack) {
  return !stack.empty() && typeid(*stack.back()) == typeid(T);
}

}  // namespace GamePlugins::stack_order
