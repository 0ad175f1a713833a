// Where a compiler keeps `top` in a register across a loop: 100 pushes onto a record laid out as
// stack1's (`top` after the buffer pointer and the capacity), in four shapes. The elements are
// int32_t, which a store may alias with `top`, or a one-member struct, which no compiler treats
// as aliasing it; and the loop is unchecked, so that every path stores `top`, or checked, so that
// the path of a full stack stores nothing. top_in_register.sh reads each loop's code.
#include <cstdint>

namespace {

struct Slot {
    int32_t v;
};

template <class Element>
struct Record {
    Element *items;
    int32_t capacity;
    int32_t top;
};

void put(int32_t *items, uint32_t i, int32_t v) {
    items[i] = v;
}
void put(Slot *items, uint32_t i, int32_t v) {
    items[i] = Slot{v};
}

template <class Element, bool checked>
void pushes(Record<Element> *s, int32_t base) {
    for (int32_t i = 0; i < 100; ++i) {
        const int32_t top = s->top;
        if (checked && (top < 0 || top >= 100)) {
            continue;  // a full stack: nothing stored, `top` included
        }
        put(s->items, static_cast<uint32_t>(top), base + i);
        s->top = top + 1;
    }
}

}  // namespace

// NOLINTBEGIN(misc-use-internal-linkage): the shapes are read from the object by name
extern "C" {
void aliasing_every_path_stores(Record<int32_t> *s, int32_t b) {
    pushes<int32_t, false>(s, b);
}
void aliasing_checked(Record<int32_t> *s, int32_t b) {
    pushes<int32_t, true>(s, b);
}
void struct_every_path_stores(Record<Slot> *s, int32_t b) {
    pushes<Slot, false>(s, b);
}
void struct_checked(Record<Slot> *s, int32_t b) {
    pushes<Slot, true>(s, b);
}
}
// NOLINTEND(misc-use-internal-linkage)
