/*
 * Turns atlas text into pages and regions in a single pass, holding one unfinished region back
 * until its last field is known. Read hands each line to the parser, whose state decides whether
 * the line names a page, names a region or sets a field of either. A region reaches the atlas when
 * the next name line, a blank line or the end of the text closes it, and its pixel rectangle
 * becomes texture coordinates then. Those depend on the page's size, so a page goes to the loader
 * before its first region starts. The first bad line ends the read.
 */
#include "platform/skeleton/atlas.h"

#include <charconv>
#include <utility>

#include "platform/text/text_trim.h"

namespace fern::platform {

namespace {

// `count` says how many of `numbers` were read; the rest stay 0.
struct Values {
    int count = 0;
    int numbers[2] = {0, 0};
};

// "12, 34" or "12": at most two whole numbers; false when the text is anything else.
bool ReadNumbers(std::string_view text, Values& values) {
    values = {};
    // A third number also ends in false: "1, 2, 3" leaves the loop with both places filled and a
    // comma still behind the second. "12," fails too, because the item after the comma is empty.
    while (values.count < 2) {
        const std::size_t comma = text.find(',');
        const std::string_view item = TextTrim::Trim(text.substr(0, comma));
        const auto [end, error] =
            std::from_chars(item.data(), item.data() + item.size(), values.numbers[values.count]);
        // The end check rejects a number with something after it, such as "12px", which from_chars
        // alone would accept as 12. A number too large for int comes back as an error.
        if (item.empty() || error != std::errc() || end != item.data() + item.size()) return false;
        ++values.count;
        if (comma == std::string_view::npos) return true;
        text.remove_prefix(comma + 1);
    }
    return false;
}

// A page whose size is still 0 gives 0 instead of a division by zero.
float Ratio(int part, int whole) {
    return whole == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

class Atlas::Parser {
public:
    Parser(Atlas& atlas, std::string_view directory, TextureLoader* loader)
        : atlas_(atlas), directory_(directory), loader_(loader) {}

    bool Parse(std::string_view text) {
        while (!text.empty()) {
            ++lineNumber_;
            const std::size_t end = text.find('\n');
            const std::string_view line = text.substr(0, end);
            // The last line may lack a newline; then the whole text is used up, which ends the
            // loop.
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
            if (!ReadLine(line)) return false;
        }
        // Text that ends without a blank line still has a region or page header open, and this
        // stores it.
        return FinishPage();
    }

    std::string Error() const { return "line " + std::to_string(lineNumber_) + ": " + error_; }

private:
    enum class State { BetweenPages, PageHeader, Region };

    bool ReadLine(std::string_view raw) {
        const std::string_view line = TextTrim::Trim(raw);
        if (line.empty()) return FinishPage();
        const std::size_t colon = line.find(':');
        // This comes before the colon test, so the first line after a gap is a page name even when
        // it contains a colon.
        if (state_ == State::BetweenPages) return StartPage(line);
        if (colon == std::string_view::npos) return StartRegion(line);
        const std::string_view key = TextTrim::Trim(line.substr(0, colon));
        const std::string_view value = TextTrim::Trim(line.substr(colon + 1));
        return state_ == State::PageHeader ? ReadPageField(key, value) : ReadRegionField(key, value);
    }

    bool StartPage(std::string_view name) {
        AtlasPage page;
        page.name = name;
        atlas_.pages_.push_back(std::move(page));
        state_ = State::PageHeader;
        return true;
    }

    // Keys not listed here are skipped without an error. Without a size line the page stays 0 by
    // 0, which leaves the size for the loader to set.
    bool ReadPageField(std::string_view key, std::string_view value) {
        AtlasPage& page = atlas_.pages_.back();
        if (key == "size") {
            Values size;
            if (!ReadNumbers(value, size) || size.count != 2) return Fail("a page size needs width, height");
            page.width = size.numbers[0];
            page.height = size.numbers[1];
        } else if (key == "format") {
            page.format = value;
        } else if (key == "filter") {
            page.filter = value;
        } else if (key == "repeat") {
            page.repeat = value;
        }
        return true;
    }

    // The page is complete once its header is read: its texture is loaded before its regions take their
    // coordinates from its size.
    bool StartRegion(std::string_view name) {
        // Only the first region of a page finds the state at PageHeader, so the loader is asked
        // once per page. Later regions find Region and close the one before them instead.
        if (state_ == State::PageHeader) LoadPage();
        if (state_ == State::Region) FinishRegion();
        AtlasRegion region;
        region.name = name;
        region.page = static_cast<int>(atlas_.pages_.size()) - 1;
        region_ = std::move(region);
        // Cleared for each region, or one without an orig line after one that had it would keep 0
        // by 0 as its original size.
        hasOrig_ = false;
        state_ = State::Region;
        return true;
    }

    bool ReadRegionField(std::string_view key, std::string_view value) {
        if (key == "rotate") {
            if (value != "true" && value != "false") return Fail("rotate must be true or false");
            region_.rotate = value == "true";
            return true;
        }
        // Apart from rotate, a value must be whole numbers before its key is looked at, and only
        // index may have just one. An unknown key with two numbers is accepted and ignored.
        Values numbers;
        if (!ReadNumbers(value, numbers)) return Fail("'" + std::string(key) + "' needs whole numbers");
        const bool pair = numbers.count == 2;
        if (key == "index") {
            region_.index = numbers.numbers[0];
        } else if (!pair) {
            return Fail("'" + std::string(key) + "' needs two numbers");
        } else if (key == "xy") {
            region_.x = numbers.numbers[0];
            region_.y = numbers.numbers[1];
        } else if (key == "size") {
            region_.width = numbers.numbers[0];
            region_.height = numbers.numbers[1];
        } else if (key == "orig") {
            region_.originalWidth = numbers.numbers[0];
            region_.originalHeight = numbers.numbers[1];
            hasOrig_ = true;
        } else if (key == "offset") {
            region_.offsetX = static_cast<float>(numbers.numbers[0]);
            region_.offsetY = static_cast<float>(numbers.numbers[1]);
        }
        return true;
    }

    void LoadPage() {
        AtlasPage& page = atlas_.pages_.back();
        if (loader_) loader_->Load(page, directory_.empty() ? page.name : directory_ + "/" + page.name);
    }

    // The size lines give the upright picture, so a rotated region covers its height across the
    // page and its width down it. With xy 20, 40, size 30, 10 and rotate true on a page of 100 by
    // 200, the packed area is 10 by 30: u 0.2, v 0.2, u2 0.3, v2 0.35.
    void FinishRegion() {
        AtlasRegion& region = region_;
        if (!hasOrig_) {
            region.originalWidth = region.width;
            region.originalHeight = region.height;
        }
        const AtlasPage& page = atlas_.pages_[static_cast<std::size_t>(region.page)];
        const int packedWidth = region.rotate ? region.height : region.width;
        const int packedHeight = region.rotate ? region.width : region.height;
        region.u = Ratio(region.x, page.width);
        region.v = Ratio(region.y, page.height);
        region.u2 = Ratio(region.x + packedWidth, page.width);
        region.v2 = Ratio(region.y + packedHeight, page.height);
        atlas_.regions_.push_back(std::move(region));
    }

    // Calling this between pages changes nothing, so several blank lines in a row are harmless. A
    // page without regions gets its texture here.
    bool FinishPage() {
        if (state_ == State::PageHeader) LoadPage();
        if (state_ == State::Region) FinishRegion();
        state_ = State::BetweenPages;
        return true;
    }

    bool Fail(std::string reason) {
        error_ = std::move(reason);
        return false;
    }

    Atlas& atlas_;
    std::string directory_;
    TextureLoader* loader_;
    State state_ = State::BetweenPages;
    // The region being read; it is not in the atlas until FinishRegion moves it there.
    AtlasRegion region_;
    bool hasOrig_ = false;
    int lineNumber_ = 0;
    std::string error_;
};

Atlas::ReadResult Atlas::Read(std::string_view text, std::string_view directory, TextureLoader* loader) {
    auto atlas = std::make_shared<Atlas>();
    Parser parser(*atlas, directory, loader);
    // On failure the caller gets the error alone; the partly filled atlas is dropped.
    if (!parser.Parse(text)) return {nullptr, parser.Error()};
    return {std::move(atlas), {}};
}

// Searches in file order, so the first of several regions with the same name is found. The pointer
// is into the atlas and lives no longer than it.
const AtlasRegion* Atlas::FindRegion(std::string_view name) const {
    for (const AtlasRegion& region : regions_)
        if (region.name == name) return &region;
    return nullptr;
}

// A second call undoes the first. Call it before making attachments, which are given the
// coordinates as they stand at that moment.
void Atlas::FlipV() {
    for (AtlasRegion& region : regions_)
        std::swap(region.v, region.v2);
}

}  // namespace fern::platform
