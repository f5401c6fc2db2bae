#pragma once
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The font faces the game draws with, found through fontconfig, and the
// SDL_ttf fonts opened from them per pixel size. Each language has its own
// primary face (the CJK faces differ per language for the same characters);
// characters a face lacks fall back along the chain of the other faces.
class FontLibrary {
public:
    struct Face {
        std::string family;   // fontconfig family name
        std::string package;  // the Debian package that ships it
        bool required = true;
        std::string file[2];  // regular, bold
        int index[2] = {0, 0};
        bool hasBold = false;  // a real bold face was found (else bold is synthesised)
    };

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Finds every face. False, with a message naming the missing fonts and
    // the packages to install in `error`, when some are missing.
    bool Load(std::string& error);
    bool loaded() const { return loaded_; }

    // Faces to try for a label in `language` (a game language name such as
    // "Arabic"), primary first.
    const std::vector<int>& Chain(const std::string& language) const;
    const Face& face(int index) const { return faces_[index]; }
    int faceCount() const { return static_cast<int>(faces_.size()); }

    // The font of a face at a pixel size, opened on first use; null when the
    // face is not available. Italic is slanted by SDL_ttf.
    TTF_Font* Font(int face, int pixelSize, bool bold, bool italic = false);
    // Closes the fonts used least recently until at most `keep` are open (an
    // open CJK face takes megabytes a size). What Font returned for them goes
    // stale, so call it between labels only. Returns how many it closed.
    std::size_t Trim(std::size_t keep);
    std::size_t openFonts() const { return fonts_.size(); }
    // Whether `face` has a glyph for `c` (regular style).
    bool Provides(int face, char32_t c);

    // The face the rasteriser uses for `c` in a label of `language`, given the
    // face of the character before it (-1 at the start of a run).
    int FaceFor(char32_t c, const std::string& language, int previousFace);

private:
    std::vector<Face> faces_;
    std::map<std::string, std::vector<int>> chains_;
    std::vector<int> defaultChain_;
    struct Open {
        TTF_Font* font;
        long used;  // uses_ at its last use
    };
    std::map<std::tuple<int, int, bool, bool>, Open> fonts_;
    long uses_ = 0;
    std::map<std::pair<int, char32_t>, bool> provides_;
    bool loaded_ = false;
};

}  // namespace engine
