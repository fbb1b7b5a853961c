/*
 * Checks how many elements the arrays of a GLSL shader are counted to hold, and that a shader is
 * refused as it loads when they are too many or their number cannot be told. The text goes through
 * CountExpandedTokens, which leaves its macros expanded in an ExpandedCode, and CountArrayElements
 * then works from that code alone. Where a condition that cannot be told gives a name more than
 * one definition, the text has several readings, whose totals are added up against the limit. The
 * tests of loading first write the text as a game file, then compare the message of the error that
 * Assets::Load throws.
 */
#include "engine/render/shader_arrays.h"

#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/render/shader.h"
#include "engine/render/shader_macros.h"
#include "engine/storage/files.h"
#include "engine/storage/input_limits.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using ShaderArraysTest = EngineTest;

// Counts the text as a whole, with no reading picked, so a name that may have two definitions
// shows up as a refused size and not as one of its values. The number of words is dropped, as only
// the expanded code matters here.
ShaderArrays Count(const std::string& text) {
    ExpandedCode code;
    CountExpandedTokens(text, 1 << 16, &code);
    return CountArrayElements(code);
}

TEST_F(ShaderArraysTest, TheElementsAreThoseOfTheArraysThatTheCodeDeclares) {
    struct Case {
        const char* what;
        std::string text;
        // An element is one item of an array whatever its vector's width: a vec4 counts as much as
        // a float. A matrix counts once for each of its columns, so mat4 m[16] makes 16 * 4 = 64.
        std::int64_t elements;
    };
    // Totals are sums over the whole text. In the first case _L gives 8 and w gives 5, while the
    // w[2] in the return adds nothing. A structure's members are summed before its array
    // multiplies them: (1 + 3) * 10 = 40. The shifts and functions give 16 + 8 + 16 + 3 = 43, and
    // the arrays in loops and branches 2 + 4 + 5 + 6 + 7 + 8 + 9 + 10 = 51.
    for (const auto& [what, text, elements] : {
             Case{"a uniform and a function's array, not an index",
                  "uniform vec4 _L[8]; vec4 Shade(vec2 uv) { float w[5]; return vec4(w[2]); }", 13},
             Case{"sizes that constants give", "const int N = 4; const highp int M = N * 2 + 1; float a[M], b[N];", 13},
             Case{"a size that a macro gives, of matrices of four columns", "#define N 16\nmat4 m[N];", 64},
             Case{"a size after the type holds for each name", "float[3] a, b;", 6},
             Case{"an array of structures counts their members", "struct L { vec4 c; float r[3]; }; uniform L s[10];",
                  40},
             Case{"shifts, numbers in hex and the built-in functions of numbers",
                  "vec4 a[1 << 4]; float b[int(pow(2.0, 3.0))]; int c[0x10u]; bool d[max(2, 3)];", 43},
             Case{
                 "comparisons, logic and choices",
                 "const int N = 4; float a[N > 2 ? N : 2], b[N <= 2 || N == 4 ? 3 : 1], c[!(N != 4) && N >= 4 ? 5 : 0];"
                 "int d[N < 4 ^^ N > 3 ? 1 >> 0 : 2], e[N == 4 ? N == 3 ? 1 : 6 : 7];",
                 4 + 3 + 5 + 1 + 6},
             Case{"a name defined in two branches takes the larger",
                  "#ifdef A\n#define N 4\n#else\n#define N 8\n#endif\nfloat a[N];", 8},
             Case{"and so does a constant declared in two",
                  "#if 1\nconst int N = 16;\n#else\nconst int N = 4;\n#endif\nfloat a[N];", 16},
             Case{"a parameter holds nothing of its own, nor an unsized array",
                  "float f(float a[4]) { return a[0]; }\n"
                  "float b[] = float[](1.0, 2.0);",
                  0},
             Case{"declarations in a loop's first part and after a condition or a label, without braces",
                  "void f() { for (int i = 0; i < 3; i++) { vec2 p[2]; } for (vec4 q[4]; q[0].x < 1.0;) q[0].x++;\n"
                  "if (b) float r[5]; else float s[6]; while (b) int t[7]; do int u[8]; while (b);\n"
                  "switch (m) { case 1: vec3 v[9]; break; default: vec3 w[10]; } float x = b ? c[1] : c[2]; }",
                  51},
             Case{"the words of a condition or a line's number are none of the declarations after it",
                  "#define Q 2\n#if Q > 1\nuniform vec4 _L[8];\n#elif defined(Q)\nfloat w[5];\n#endif\n"
                  "#line 4\nint c[3];",
                  8 + 3},
             Case{"what #if 0 leaves out, but for what its #else holds",
                  "#if 0\nfloat w[KERNEL];\n#ifdef A\n#endif\nvec4 v[9];\n#else\nfloat k[2];\n#endif\nfloat t[3];", 5},
         }) {
        // The count is an optional, and an empty one equals no number, so a size that could not be
        // told fails here as well as a wrong one.
        EXPECT_EQ(Count(text).elements, elements) << what;
    }
    // Sizes that go too deep are not read, in parentheses or in choices.
    std::string choices = "float a[";
    // Builds 70 choices, each within the one before, with all the `1 ? ` parts first and their ` :
    // 1` parts after the innermost 1. Every operand is 1, so the size would be 1 if it were read:
    // only the depth can make it refused.
    for (int i = 0; i < 70; ++i) {
        choices += "1 ? ";
    }
    choices += "1";
    for (int i = 0; i < 70; ++i) {
        choices += " : 1";
    }
    choices += "];";
    for (const std::string& text : {std::string("float a[n];"), std::string("float a[int(length(vec2(3.0)))];"),
                                    choices, "float a[" + std::string(70, '(') + "1" + std::string(70, ')') + "];"}) {
        // The first text's n is declared nowhere and the second needs length, which is not worked
        // out even for a plain number. The last wraps a 1 in 70 parentheses.
        const ShaderArrays arrays = Count(text);
        EXPECT_FALSE(arrays.elements) << text;
        // The array is named without its size, since the size is what could not be read.
        EXPECT_EQ(arrays.what, "a[...]") << text;
    }
}

// A name defined twice expands to both of its definitions in the count, so that the driver's conditions are told where
// the text tells them: the second definition below made the size read as 100000000 - 99999999, one element.
TEST_F(ShaderArraysTest, ConditionsAreToldAsTheDriverTellsThemAndASizeThatARedefinedNameGivesIsRefused) {
    struct Case {
        const char* what;
        std::string text;
        std::optional<std::int64_t> elements;
    };
    // Each pair of definitions is far enough apart that a wrongly told condition changes the
    // total. In the third case K is taken back before the #if, so L stands for K * 3 with K
    // unknown, which a condition reads as 0 * 3 = 0: the branch holds and N is 7. Where the
    // condition cannot be told, both branches count, 3 + 4 = 7.
    for (const auto& [what, text, elements] : {
             Case{"a definition in a branch that is left out",
                  "#define N 100000000\n#ifdef NEVER\n#define N -99999999\n#endif\nfloat a[N];", 100000000},
             Case{"in the #else of a condition that holds, nested",
                  "#define A\n#if defined(A) && __VERSION__ >= 300\n#ifndef B\n#define N 40\n#else\n#define N "
                  "1\n#endif\n"
                  "#elif 1\n#define N 2\n#else\n#define N 3\n#endif\nfloat a[N];",
                  40},
             Case{"a condition of what the lines before define and take back",
                  "#define K 2\n#define L K * 3\n#undef K\n#if L == 0 && !defined K\n#define N 7\n#else\n#define N 9\n"
                  "#endif\nvec4 a[N];",
                  7},
             Case{"an #elif after a branch that holds", "#if 1\n#define N 5\n#elif 1\n#define N 6\n#endif\nint a[N];",
                  5},
             Case{"a branch of a condition that cannot be told gives both",
                  "#ifdef GL_EXT_x\nint a[3];\n#else\nint b[4];\n#endif", 7},
             Case{"a definition holds from its line on", "const int N = 5000;\nfloat big[N];\n#define N 2", 5000},
             Case{"and up to the line that takes it back", "#define N 2\n#undef N\nconst int N = 5000;\nfloat big[N];",
                  5000},
             Case{"a name defined again once taken back",
                  "#define N 100000000\nfloat b[1];\n#undef N\n#define N -99999999\nfloat a[N];", 2},
         }) {
        EXPECT_EQ(Count(text).elements, elements) << what;
    }
    // A name that is defined again where it is kept, or in a branch that cannot be told, may give either definition.
    for (const std::string& text : {
             // In the first text N keeps both definitions, as the second stands outside the
             // branch. In the next, N is either 7 or, once taken back, the constant 5000. The last
             // reaches its size through S, so M's two values, 8 and -7, must be noticed one macro
             // further in.
             std::string("#ifdef GL_EXT_x\n#define N -99999999\n#endif\n#define N 100000000\nfloat a[N];"),
             std::string("#define N 7\n#ifdef GL_EXT_x\n#undef N\n#endif\nconst int N = 5000;\nfloat a[N];"),
             std::string(
                 "#if 1 / 2\n#define F(x, y) x\n#else\n#define F(x, y) y\n#endif\nfloat a[F(100000000, -99999999)];"),
             std::string("#if __LINE__\n#define M 8\n#endif\n#define M -7\n#define S M + 1\nfloat a[S];"),
         }) {
        const ShaderArrays arrays = Count(text);
        EXPECT_FALSE(arrays.elements) << text;
        // This flag tells a size with several possible definitions from one that cannot be worked
        // out at all, which leaves the count just as empty.
        EXPECT_TRUE(arrays.redefined) << text;
        EXPECT_EQ(arrays.what, "a[...]") << text;
    }
    // A constant that such a name gives is none that a size reads.
    EXPECT_FALSE(
        Count("#ifdef GL_EXT_x\n#define M 1\n#else\n#define M 2\n#endif\nconst int N = M;\nfloat a[N];").elements);
    // As it loads, such a size counts once for each reading of the text with one definition for each name, at the
    // most that each reading gives it.
    WriteGameFile("twice.glsl",
                  "#define N 100000000\n#ifdef GL_EXT_x\n#undef N\n#define N -99999999\n#endif\nuniform "
                  "vec4 a[N];\n");
    // The whole message is compared, so a change to its wording, to the limit of 4096 or to the
    // limit's name has to be made here too.
    EXPECT_EQ(ErrorOf([] { Assets::Load("twice.glsl"); }),
              "twice.glsl: the shader is too large: its arrays hold 100000000 elements, more than 4096, for each of "
              "which the graphics driver makes room as it compiles it (shaderArrayElements)");
    WriteGameFile("unknown_reading.glsl", "#ifdef GL_EXT_x\n#define N 4\n#else\n#define N n\n#endif\nfloat a[N];\n");
    // One reading gives N as 4, well within the limit, but the other gives n, which nothing
    // declares. A single reading that cannot be told is enough to refuse the shader.
    EXPECT_THAT(ErrorOf([] { Assets::Load("unknown_reading.glsl"); }),
                testing::HasSubstr("the shader's array a[...] has a size that the player cannot tell"));
    // Four names of two definitions each are read in sixteen ways; a fifth makes too many to go through.
    std::string names;
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        // The text grows with each turn, so the file for A has 2 readings, B 4, C 8, D 16 and E
        // 32. After the loop it holds all five blocks, which the tests below cut short at the name
        // they want left out.
        names +=
            std::string("#ifdef GL_EXT_") + name + "\n#define " + name + " 1\n#else\n#define " + name + " 2\n#endif\n";
        const std::string file = std::string("readings_") + name + ".glsl";
        WriteGameFile(file, names + "float a[A];\nvec4 Shade(vec2 uv) { return vec4(1.0); }\n");
        // Made a string first because comparing two character pointers would compare addresses.
        // E's file is written here, but its refusal is checked after the loop.
        if (std::string(name) != "E") {
            EXPECT_NO_THROW(Assets::Load(file)) << name;
        }
    }
    EXPECT_THAT(ErrorOf([] { Assets::Load("readings_E.glsl"); }),
                testing::HasSubstr("a size that a macro of more than one definition gives"));
    // Nor are they where, together, they would make more than 2^20 words: sixteen readings of 2^16 words each do.
    std::string doubling = "#define M0 x\n";
    // Each macro names the one before twice, so M16 stands for 2^16 = 65536 times x.
    for (int i = 1; i <= 16; ++i) {
        doubling +=
            "#define M" + std::to_string(i) + " M" + std::to_string(i - 1) + " M" + std::to_string(i - 1) + "\n";
    }
    // Cut before E, four names remain: 16 readings of a little over 2^16 words pass 2^20 together.
    // The array itself holds 1 or 2 elements, so the refusal comes from the words alone.
    WriteGameFile("readings_long.glsl", names.substr(0, names.find("#ifdef GL_EXT_E")) + doubling +
                                            "float a[A];\nint M16;\nvec4 Shade(vec2 uv) { return vec4(1.0); }\n");
    EXPECT_THAT(ErrorOf([] { Assets::Load("readings_long.glsl"); }),
                testing::HasSubstr("a size that a macro of more than one definition gives"));
    // Cut before C, two names remain, and 4 readings of about 2^16 words make some 2^18, well
    // under 2^20.
    WriteGameFile("readings_short.glsl", names.substr(0, names.find("#ifdef GL_EXT_C")) + doubling +
                                             "float a[A];\nint M16;\nvec4 Shade(vec2 uv) { return vec4(1.0); }\n");
    EXPECT_NO_THROW(Assets::Load("readings_short.glsl"));
}

// A designer chooses a size by what the driver offers, which the player cannot tell: each choice counts.
TEST_F(ShaderArraysTest, ASizeThatAConditionTheDriverTellsChoosesCountsEachChoice) {
    const std::string kernel =
        "#ifdef GL_EXT_shader_texture_lod\n#define TAPS 4\n#else\n#define TAPS 3\n#endif\n"
        "#define WEIGHTS(n) ((n) * 2)\n";
    int file = 0;
    // The expected number is the sum over both values of TAPS, 4 and 3: the plain array gives 4 +
    // 3 = 7, the doubled one 8 + 6 = 14, and the constant one more than each, 5 + 4 = 9.
    for (const auto& [code, elements] : {std::pair{"float taps[TAPS];", 7}, std::pair{"float w[WEIGHTS(TAPS)];", 14},
                                         std::pair{"const int K = TAPS + 1;\nvec2 k[K];", 9}}) {
        ExpandedCode expanded;
        const std::string text = kernel + code;
        // Called without a reading first, since this is what tells how many readings there are to
        // go through.
        CountExpandedTokens(text, 1 << 18, &expanded);
        EXPECT_EQ(expanded.readings, 2U) << code;
        std::int64_t all = 0;
        for (std::size_t reading = 0; reading < expanded.readings; ++reading) {
            ExpandedCode one;
            CountExpandedTokens(text, 1 << 18, &one, reading);
            // A reading that cannot be told adds -1000, which no other reading here makes up for,
            // so the sum misses the expected one: 4 - 1000 is -996, not 7.
            all += CountArrayElements(one).elements.value_or(-1000);
        }
        EXPECT_EQ(all, elements) << code;
        const std::string name = "kernel" + std::to_string(++file) + ".glsl";
        WriteGameFile(name, text + "\nvec4 Shade(vec2 uv) { return vec4(1.0); }\n");
        EXPECT_NO_THROW(Assets::Load(name)) << code;
    }
    // Where a condition that cannot be told takes a name back, the name may also be left as it is.
    WriteGameFile(
        "taken_back.glsl",
        "#define N 2\n#ifdef GL_EXT_x\n#undef N\n#endif\nconst int N = 5000;\nfloat big[N];\nvec4 Shade(vec2 uv) "
        "{ return vec4(1.0); }\n");
    // In the reading that takes N back, big has the constant's 5000 elements, which is past 4096
    // by itself. Only the end of the message is matched, not the total.
    EXPECT_THAT(ErrorOf([] { Assets::Load("taken_back.glsl"); }), testing::HasSubstr("elements, more than 4096"));
    // A choice that would take the arrays past the limit is refused, however small the other.
    WriteGameFile("wide.glsl",
                  "#ifdef GL_EXT_shader_texture_lod\n#define TAPS 1\n#else\n#define TAPS 5000\n#endif\n"
                  "float taps[TAPS];\nvec4 Shade(vec2 uv) { return vec4(1.0); }\n");
    EXPECT_THAT(ErrorOf([] { Assets::Load("wide.glsl"); }), testing::HasSubstr("elements, more than 4096"));
}

TEST_F(ShaderArraysTest, AShaderWhoseArraysHoldTooManyIsRefusedAsItLoadsAndTheExamplesAreWithinIt) {
    WriteGameFile("uniforms.glsl", "uniform vec4 _Big[100000000];\nvec4 Shade(vec2 uv) { return _Big[0]; }\n");
    EXPECT_EQ(ErrorOf([] { Assets::Load("uniforms.glsl"); }),
              "uniforms.glsl: the shader is too large: its arrays hold 100000000 elements, more than 4096, for each of "
              "which the graphics driver makes room as it compiles it (shaderArrayElements)");
    // The size is large, but it is asked of length, so the error is about a size that cannot be
    // told and not about too many elements.
    WriteGameFile("unknown.glsl", "vec4 Shade(vec2 uv) { vec4 big[int(length(vec2(1e8)))]; return big[0]; }\n");
    EXPECT_THAT(ErrorOf([] { Assets::Load("unknown.glsl"); }),
                testing::HasSubstr("the shader's array big[...] has a size that the player cannot tell"));
    // The constant gives 7 * 7 = 49 elements, well below 4096, so the shader must load and also
    // report itself supported.
    WriteGameFile("kernel.glsl", "const int K = 7; float w[K * K];\nvec4 Shade(vec2 uv) { return vec4(w[0]); }\n");
    EXPECT_TRUE(As<Shader>(Assets::Load("kernel.glsl"))->IsSupported());

    // Walks every folder below the examples, so a new .glsl file is checked without being listed
    // here. CheckShaderSize is given the text directly, with no need to load it as an asset.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourcePath("examples"))) {
        if (entry.path().extension() == ".glsl") {
            EXPECT_NO_THROW(CheckShaderSize(Files::Read(entry.path().string()))) << entry.path();
        }
    }
}

}  // namespace
}  // namespace Engine
