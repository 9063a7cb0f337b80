#pragma once
// The career's fields as JSON members, through the records' own description (world/record_fields.h),
// so that the world and save-dump commands print every field under its name without listing any.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/tool/json.h"
#include "world/record_fields.h"

namespace tool {

class JsonFields {
public:
    explicit JsonFields(Json& j) : j_(j) {}

    // Only the values of one section, the fields of its records side by side with them (the world
    // command prints one object per section).
    static JsonFields section(Json& j, world::Section s) {
        JsonFields v(j);
        v.only_ = s;
        return v;
    }
    // A value a slot holds twice is printed a second time as "<name>EarlierCopy", from `earlier` (the
    // same slot decoded with the earlier copies kept); `whole` is the career being printed.
    void showEarlierCopies(const world::CareerState& whole, const world::CareerState& earlier) {
        whole_ = &whole;
        earlier_ = &earlier;
    }

    template <class T>
    void field(world::Key k, const T& v) {
        if (wanted(k)) value(k.name, v);
    }
    template <size_t N>
    void text(world::Key k, const char (&s)[N]) {
        if (wanted(k)) j_.text(k.name, world::fieldText(s));
    }
    template <size_t N>
    void bytes(world::Key k, const std::array<uint8_t, N>& block) {
        if (wanted(k)) j_.hex(k.name, block.data(), N);
    }
    void low16(world::Key k, const int32_t& v) {
        if (wanted(k)) j_.number(k.name, v);
    }
    template <class A>
    void copy(world::Key k, const A& values, size_t first, size_t count) {
        if (!earlier_ || !wanted(k)) return;
        const A& stored = world::sameFieldIn(*whole_, *earlier_, values);
        j_.beginArray(std::string(k.name) + "EarlierCopy");
        for (size_t i = first; i < first + count; ++i) j_.number({}, stored[i]);
        j_.endArray();
    }
    template <class R>
    void record(world::Key k, const R& r) {
        if (!wanted(k)) return;
        if (only_) {
            inside(k, r);
            return;
        }
        j_.beginObject(k.name);
        world::describe(*this, r);
        j_.endObject();
    }
    template <class R, size_t N>
    void table(world::Key k, const std::array<R, N>& records) {
        if (!wanted(k)) return;
        j_.beginArray(k.name);
        for (const R& r : records) {
            j_.beginObject();
            inside(k, r);
            j_.endObject();
        }
        j_.endArray();
    }

private:
    world::Section sectionOf(world::Key k) const {
        return k.section == world::Section::Record ? current_ : k.section;
    }
    bool wanted(world::Key k) const { return !only_ || sectionOf(k) == *only_; }
    template <class R>
    void inside(world::Key k, const R& r) {
        const world::Section outer = current_;
        current_ = sectionOf(k);
        world::describe(*this, r);
        current_ = outer;
    }

    template <class T>
    void value(std::string_view key, const T& v) {
        using Shape = world::ShapeOf<T>;
        if constexpr (requires { typename Shape::Element; }) {
            if constexpr (requires { typename world::ShapeOf<typename Shape::Element>::Element; }) {
                // Rows of a table: an array of arrays.
                j_.beginArray(key);
                for (const auto& row : v) value({}, row);
                j_.endArray();
            } else {
                j_.numbers(key, v);
            }
        } else if constexpr (std::is_floating_point_v<T>) {
            j_.real(key, v);
        } else {
            j_.number(key, static_cast<long long>(v));
        }
    }

    Json& j_;
    std::optional<world::Section> only_;
    world::Section current_ = world::Section::Record;
    const world::CareerState* whole_ = nullptr;
    const world::CareerState* earlier_ = nullptr;
};

// Every field of a record, reserved bytes included, as members of the object the caller has opened.
template <class R>
void recordFields(Json& j, const R& r) {
    JsonFields v(j);
    world::describe(v, r);
}

}  // namespace tool
