#include "engine/render/shader_macros.h"

#include "engine/assets/assets.h"
#include "engine/render/shader.h"
#include "engine/storage/files.h"
#include "engine/storage/input_limits.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using ShaderMacrosTest = EngineTest;

/// Macros that each name the one before twice, `levels` deep, the first of them `x`: the last makes some 2^levels
/// words. `each` is a level's words, with `@` for the number of the one before.
std::string Doubling(int levels, const std::string& each = "(A@+A@)") {
    std::string text = "#define A0 x\n";
    for (int level = 1; level <= levels; ++level) {
        std::string words = each;
        for (std::size_t at = words.find('@'); at != std::string::npos; at = words.find('@', at)) {
            words.replace(at, 1, std::to_string(level - 1));
        }
        text += "#define A" + std::to_string(level) + " " + words + "\n";
    }
    return text;
}

/// `call` wrapped around itself `depth` times, around `x`.
std::string Nested(const std::string& call, int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += call + "(";
    }
    return text + "x" + std::string(depth, ')') + "\n";
}

TEST_F(ShaderMacrosTest, TheCountIsTheWordsThatTheMacrosMake) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t count;
    };
    for (const auto& [what, text, count] : {
             Case{"words and marks, without comments", "vec4 a = b*2.5e-3; // c d\n/* e */ f", 8},
             Case{"a macro's words in the place of its name", "#define T (1.0+x)\nT*T", 3 + 2 * 5},
             Case{"a macro that names itself stops there", "#define X X X\nX", 1 + 2},
             Case{"and so do two that name each other", "#define A B A\n#define B A B\nA", 1 + 2 + 2},
             Case{"an argument is put wherever its parameter stands", "#define SQ(v) (v*v)\nSQ(a+b)", 6 + 9},
             Case{"a call may go on over lines", "#define TWO(v) v v\nTWO(\na\n)", 4 + 2},
             Case{"a name of a macro with arguments and no call is a word", "#define F(v) v v v\nF + 1", 3},
             Case{"a call that the text ends in counts as its words", "#define F(v) v v v\nF(a, (b", 6},
             Case{"joined words are made anew and may name a macro",
                  "#define CAT(a, b) a##b\n#define XY 1 2 3 4\nCAT(X, Y)", 6 + 1 + 2 + 4},
             Case{"the words of a condition are expanded too", "#define T 1 2 3\n#if T\n#endif\n", 1 + 3},
             Case{"other directives are none of the code", "#version 300 es\n#extension E : enable\nx", 1},
             Case{"a line that a backslash ends goes on", "#define L a \\\n b\nL", 1 + 2},
         }) {
        EXPECT_EQ(CountExpandedTokens(text, 1000), count) << what;
    }
}

TEST_F(ShaderMacrosTest, MacrosThatMultiplyAreCountedOnlyUpToTheLimit) {
    struct Case {
        const char* what;
        std::string text;
    };
    for (const auto& [what, text] : {
             Case{"each macro names the one before twice", Doubling(60) + "float f = A60;"},
             Case{"a macro called on its own call", "#define F(v) v v\n" + Nested("F", 60)},
             Case{"through a name that stands for it", "#define F(v) v v\n#define G F\n" + Nested("G", 60)},
             Case{"in a condition", Doubling(60) + "#if A60\n#endif\n"},
             Case{"whatever a condition takes back", Doubling(60) + "#if 0\n#undef A60\n#define A60 1\n#endif\nA60"},
             Case{"through joined names", "#define CAT(a, b) a##b\n" + Doubling(60, "CAT(A, @) CAT(A, @)") + "A60"},
         }) {
        // Each is refused within about the limit's work, far short of the words that it makes.
        EXPECT_GT(CountExpandedTokens(text, 1 << 16), std::size_t{1} << 16) << what;
    }
    // The same macros a little way in are counted as no fewer words than the driver makes of them, 2^8 `x`, and no
    // more than the words that go through the expansion on the way.
    for (const std::string& text : {Doubling(8) + "A8", "#define F(v) v v\n" + Nested("F", 8)}) {
        const std::size_t count = CountExpandedTokens(text, 1 << 16);
        EXPECT_GE(count, 256u) << text;
        EXPECT_LT(count, 3000u) << text;
    }
}

// The player puts its own code after a shader's text, which the text's macros would rewrite unseen by the count: a
// line of `#define main main() { vec4 big[10000]; ... } void unused` took 14 s and 1.4 GB as the tour drew.
TEST_F(ShaderMacrosTest, EveryNameThatATextDefinesIsTakenBackAfterIt) {
    const std::string text =
        "#define main broken\n/* a note */ #  define F(x) x\n#ifdef NEVER\n#define B\n#endif\n"
        "#define main again\n#define \\\nJOINED 1\n#define GL_ES 2\n#define __X 3\n"
        "int main2; // #define NOT\nx #define NOR\n/*\n#define NEITHER\n*/";
    EXPECT_EQ(Make<Shader>(text)->Closing(), "\n\n#undef main\n#undef F\n#undef B\n#undef JOINED\n");
    EXPECT_EQ(Make<Shader>("vec4 Shade(vec2 uv) { return vec4(1.0); } // \\")->Closing(), "\n\n");
}

TEST_F(ShaderMacrosTest, AShaderPastTheLimitIsRefusedAsItLoadsAndTheExamplesAreWithinIt) {
    WriteGameFile("bomb.glsl", Doubling(40) + "vec4 Shade(vec2 uv) { return vec4(A40); }\n");
    EXPECT_THAT(ErrorOf([] { Assets::Load("bomb.glsl"); }),
                testing::HasSubstr("the shader is too large: it and what its macros expand to make more than 262144 "
                                   "words and marks, which the graphics driver would hold at once (shaderTokens)"));
    const std::string small = Doubling(4) + "vec4 Shade(vec2 uv) { return vec4(A4); }\n";
    WriteGameFile("small.glsl", small);
    EXPECT_TRUE(As<Shader>(Assets::Load("small.glsl"))->IsSupported());
    const InputLimits before = Limits();
    Limits().shaderTokens = CountExpandedTokens(small, 1000) - 1;
    WriteGameFile("small_again.glsl", small);
    EXPECT_THROW(Assets::Load("small_again.glsl"), Error);
    Limits() = before;

    for (const std::string path : {"examples/engine-tour/shaders/ripples.glsl"}) {
        EXPECT_LT(CountExpandedTokens(Files::Read(SourcePath(path)), Limits().shaderTokens), 200u) << path;
    }
}

}  // namespace
}  // namespace Engine
