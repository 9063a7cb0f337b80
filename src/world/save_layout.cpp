// The byte layout of a save slot: the career's description (world/record_fields.h) run through a
// writer, a checked reader, and a walker that tells which field a byte of an image belongs to.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>

#include "platform/bytes.h"
#include "platform/format.h"
#include "world/record_fields.h"
#include "world/save_slot.h"

namespace world {
namespace {

// Whether records of type R lie in memory exactly as a slot stores them: every field at its stored
// offset, in its stored width and byte order, nothing between them. A table of such records is then
// copied as one block, which is what makes a save cost little more than copying its bytes. Checked
// once per type by walking the description over a record, so a record changed in a way that breaks
// the match falls back to field by field by itself.
class LayoutProbe {
public:
    explicit LayoutProbe(const void* record) : base_(static_cast<const unsigned char*>(record)) {}

    template <class T>
    void field(Key, const T& v) {
        using Scalar = typename ShapeOf<T>::Scalar;
        place(&v, storedBytes<T>(), !std::is_same_v<Scalar, bool>);
    }
    template <size_t N>
    void text(Key, const char (&s)[N]) {
        place(s, N, true);
    }
    template <size_t N>
    void bytes(Key, const std::array<uint8_t, N>& block) {
        place(block.data(), N, true);
    }
    void low16(Key, const int32_t& v) { place(&v, 2, false); }
    template <class A>
    void copy(Key, const A&, size_t, size_t) {
        matches_ = false;
    }
    template <class R>
    void record(Key, const R& r) {
        describe(*this, r);
    }
    template <class R, size_t N>
    void table(Key, const std::array<R, N>& records) {
        for (const R& r : records) describe(*this, r);
    }

    bool matches(size_t size) const { return matches_ && pos_ == size; }

private:
    void place(const void* p, size_t size, bool sameBits) {
        if (static_cast<const unsigned char*>(p) - base_ != static_cast<std::ptrdiff_t>(pos_) || !sameBits)
            matches_ = false;
        pos_ += size;
    }

    const unsigned char* base_;
    size_t pos_ = 0;
    bool matches_ = true;
};

template <class R>
bool storedAsInMemory() {
    static const bool same = [] {
        if constexpr (std::endian::native != std::endian::little || !std::numeric_limits<float>::is_iec559) {
            return false;
        } else {
            const auto r = std::make_unique<const R>();
            LayoutProbe probe(r.get());
            describe(probe, *r);
            return probe.matches(sizeof(R));
        }
    }();
    return same;
}

// Writes a description at a running index into a buffer of exactly its size. The size is checked at
// compile time (below), so no single write needs a check.
class SlotWriter {
public:
    SlotWriter(uint8_t* out, RecordCopy how) : out_(out), blocks_(how == RecordCopy::Blocks) {}

    template <class T>
    void field(Key, const T& v) {
        forEachScalar(v, [this](const auto& s) { this->put(s); });
    }
    template <size_t N>
    void text(Key, const char (&s)[N]) {
        raw(s, N);
    }
    template <size_t N>
    void bytes(Key, const std::array<uint8_t, N>& block) {
        raw(block.data(), N);
    }
    void low16(Key, const int32_t& v) { put(static_cast<int16_t>(static_cast<uint32_t>(v) & 0xFFFFu)); }
    template <class A>
    void copy(Key, const A& values, size_t first, size_t count) {
        for (size_t i = first; i < first + count; ++i) put(values[i]);
    }
    template <class R>
    void record(Key, const R& r) {
        if (blocks_ && storedAsInMemory<R>())
            raw(&r, sizeof r);
        else
            describe(*this, r);
    }
    template <class R, size_t N>
    void table(Key, const std::array<R, N>& records) {
        if (blocks_ && storedAsInMemory<R>())
            raw(records.data(), N * sizeof(R));
        else
            for (const R& r : records) describe(*this, r);
    }

private:
    void put(uint8_t v) { out_[pos_++] = v; }
    void put(int16_t v) {
        const auto u = static_cast<uint16_t>(v);
        out_[pos_] = static_cast<uint8_t>(u);
        out_[pos_ + 1] = static_cast<uint8_t>(u >> 8);
        pos_ += 2;
    }
    void put(int32_t v) { put32(static_cast<uint32_t>(v)); }
    void put(float v) { put32(std::bit_cast<uint32_t>(v)); }
    void put32(uint32_t u) {
        out_[pos_] = static_cast<uint8_t>(u);
        out_[pos_ + 1] = static_cast<uint8_t>(u >> 8);
        out_[pos_ + 2] = static_cast<uint8_t>(u >> 16);
        out_[pos_ + 3] = static_cast<uint8_t>(u >> 24);
        pos_ += 4;
    }
    void raw(const void* p, size_t n) {
        std::memcpy(out_ + pos_, p, n);
        pos_ += n;
    }

    uint8_t* out_;
    size_t pos_ = 0;
    bool blocks_;
};

// Reads a description from an image through the checked byte reader: a read past the end fails and
// leaves the remaining fields as they were.
class SlotReader {
public:
    SlotReader(platform::ByteReader& in, CopyRead copies, RecordCopy how)
        : in_(in), copies_(copies), blocks_(how == RecordCopy::Blocks) {}

    template <class T>
    void field(Key, T& v) {
        forEachScalar(v, [this](auto& s) { this->get(s); });
    }
    template <size_t N>
    void text(Key, char (&s)[N]) {
        in_.bytes(s, N);
    }
    template <size_t N>
    void bytes(Key, std::array<uint8_t, N>& block) {
        in_.bytes(block.data(), N);
    }
    // The value becomes the stored half (the high half is 0 for any real date).
    void low16(Key, int32_t& v) {
        uint16_t half = 0;
        in_.u16(half);
        if (!in_.failed) v = half;
    }
    template <class A>
    void copy(Key, A& values, size_t first, size_t count) {
        if (copies_ == CopyRead::Earlier) {
            in_.skip(count * sizeof(values[0]));
            return;
        }
        for (size_t i = first; i < first + count; ++i) get(values[i]);
    }
    template <class R>
    void record(Key, R& r) {
        if (blocks_ && storedAsInMemory<R>())
            in_.bytes(&r, sizeof r);
        else
            describe(*this, r);
    }
    template <class R, size_t N>
    void table(Key, std::array<R, N>& records) {
        if (blocks_ && storedAsInMemory<R>())
            in_.bytes(records.data(), N * sizeof(R));
        else
            for (R& r : records) describe(*this, r);
    }

private:
    void get(uint8_t& v) { in_.u8(v); }
    void get(int16_t& v) { in_.i16(v); }
    void get(int32_t& v) { in_.i32(v); }
    void get(float& v) { in_.f32(v); }

    platform::ByteReader& in_;
    CopyRead copies_;
    bool blocks_;
};

constexpr size_t slotBlocksSize() {
    auto* c = new CareerState{};
    StoredSize size;
    describeSlot(size, *c);
    delete c;
    return size.n;
}
static_assert(kTitleSize + slotBlocksSize() == kSlotSize);

// Names the field that the byte at `target` (counted after the title) belongs to, by the stored
// layout: the walk counts stored bytes, not places in memory.
class OffsetNamer : public FieldPath {
public:
    explicit OffsetNamer(size_t target) : target_(target) {}

    template <class T>
    void field(Key k, const T&) {
        leaf(k, storedBytes<T>(), [this] { return subscripts<T>(inside() / sizeof(typename ShapeOf<T>::Scalar)); });
    }
    template <size_t N>
    void text(Key k, const char (&)[N]) {
        leaf(k, N, [] { return std::string(); });
    }
    template <size_t N>
    void bytes(Key k, const std::array<uint8_t, N>&) {
        leaf(k, N, [this] { return subscripts<std::array<uint8_t, N>>(inside()); });
    }
    void low16(Key k, const int32_t&) {
        leaf(k, 2, [] { return std::string(); });
    }
    template <class A>
    void copy(Key k, const A&, size_t first, size_t count) {
        constexpr size_t width = sizeof(typename ShapeOf<A>::Scalar);
        leaf(k, count * width, [&] { return subscripts<A>(first + inside() / width) + " (second copy)"; });
    }
    template <class R>
    void record(Key k, const R& r) {
        constexpr size_t size = storedSize<R>();
        if (hit(size))
            descend(*this, k, ".", r);
        else
            pos_ += size;
    }
    // Only the record holding the byte is walked; its neighbours are identical in layout.
    template <class R, size_t N>
    void table(Key k, const std::array<R, N>& records) {
        constexpr size_t size = storedSize<R>();
        const size_t start = pos_;
        if (hit(N * size)) {
            const size_t i = inside() / size;
            pos_ += i * size;
            descend(*this, k, row(i), records[0]);
        }
        pos_ = start + N * size;
    }

private:
    bool hit(size_t size) const { return !found() && target_ >= pos_ && target_ - pos_ < size; }
    size_t inside() const { return target_ - pos_; }
    template <class Subscript>
    void leaf(Key k, size_t size, Subscript subscript) {
        if (hit(size)) name(k, subscript());
        pos_ += size;
    }

    size_t target_;
    size_t pos_ = 0;
};

MonthAbbrevLookup monthAbbrevLookup = nullptr;

}  // namespace

void setMonthAbbrevLookup(MonthAbbrevLookup lookup) { monthAbbrevLookup = lookup; }

std::string careerTitle(const CareerState& c) {
    const bool known = monthAbbrevLookup && c.month >= 0 && c.month < 12;
    const std::string_view abbrev = known ? monthAbbrevLookup(c.month) : std::string_view();
    return platform::formatText("%s (%s %d)", {fieldText(c.managerName), abbrev, static_cast<int>(c.year)});
}

std::vector<uint8_t> encodeSlot(const CareerState& c, RecordCopy how) {
    std::vector<uint8_t> image(kSlotSize);
    char title[kTitleSize] = {};
    const std::string text = careerTitle(c);
    platform::formatTo(title, sizeof title, "%s", {text});
    std::memcpy(image.data(), title, sizeof title);
    SlotWriter writer(image.data() + kTitleSize, how);
    describeSlot(writer, c);
    return image;
}

bool decodeSlot(std::span<const uint8_t> image, CareerState& into, CopyRead copies, RecordCopy how) {
    if (image.size() != kSlotSize) return false;
    platform::ByteReader in(image);
    in.skip(kTitleSize);
    SlotReader reader(in, copies, how);
    describeSlot(reader, into);
    return !in.failed && in.remaining() == 0;
}

std::string slotFieldAt(size_t offset) {
    if (offset < kTitleSize) return "title";
    if (offset >= kSlotSize) return {};
    // The walk needs records to name; their values play no part.
    static const auto layout = std::make_unique<const CareerState>();
    OffsetNamer namer(offset - kTitleSize);
    describeSlot(namer, *layout);
    return namer.result();
}

std::string firstDifference(std::span<const uint8_t> a, std::span<const uint8_t> b) {
    if (a.size() != b.size()) return "size";
    const auto at = std::mismatch(a.begin(), a.end(), b.begin());
    if (at.first == a.end()) return {};
    const auto offset = static_cast<size_t>(at.first - a.begin());
    const std::string name = slotFieldAt(offset);
    return name.empty() ? "byte " + std::to_string(offset) : name;
}

}  // namespace world
