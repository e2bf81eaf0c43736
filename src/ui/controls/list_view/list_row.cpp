#include "ui/controls/list_view/list_row.h"

#include <cstring>
#include <iterator>

namespace {

using Length = std::uint32_t;

// Holds a typical row whole, which would otherwise be moved three times as its cells are set, and end up larger.
constexpr size_t kFirstCapacity = 71;

}  // namespace

std::string_view Qv_ListCells::Text(int column) const {
    const size_t start = Start(column);
    if (start >= texts_.size()) return {};
    return std::string_view(texts_).substr(start + sizeof(Length), LengthAt(start));
}

void Qv_ListCells::SetText(int column, std::string_view text) {
    const size_t start = Start(column);
    if (start >= texts_.size()) {
        if (text.empty()) return;
        texts_.reserve(kFirstCapacity);
        // Zero bytes read as empty cells.
        texts_.resize(start + sizeof(Length));
    }
    texts_.replace(start + sizeof(Length), LengthAt(start), text);
    const auto length = static_cast<Length>(text.size());
    std::memcpy(&texts_[start], &length, sizeof length);
}

int Qv_ListCells::Image(int column) const {
    return images_ && column <= std::ssize(*images_) ? (*images_)[column - 1] : kNoImage;
}

void Qv_ListCells::SetImage(int column, int image) {
    if (image == Image(column)) return;
    if (!images_) images_ = std::make_unique<std::vector<int>>();
    if (column > std::ssize(*images_)) images_->resize(column, kNoImage);
    (*images_)[column - 1] = image;
}

void Qv_ListCells::Insert(int column) {
    if (const size_t start = Start(column); start < texts_.size()) texts_.insert(start, sizeof(Length), '\0');
    if (images_ && column <= std::ssize(*images_)) images_->insert(images_->begin() + (column - 1), kNoImage);
}

void Qv_ListCells::Erase(int column) {
    if (const size_t start = Start(column); start < texts_.size())
        texts_.erase(start, sizeof(Length) + LengthAt(start));
    if (images_ && column <= std::ssize(*images_)) images_->erase(images_->begin() + (column - 1));
}

// For a cell beyond the stored ones, where it would start.
size_t Qv_ListCells::Start(int column) const {
    size_t start = 0;
    while (--column > 0) start += sizeof(Length) + LengthAt(start);
    return start;
}

size_t Qv_ListCells::LengthAt(size_t start) const {
    Length length = 0;
    if (start < texts_.size()) std::memcpy(&length, &texts_[start], sizeof length);
    return length;
}
