// Reads any bytes as a game's shader, as the player does before it hands the text to the graphics driver: it counts
// the words that the text and its macros make and the elements of the arrays that they declare, takes off an editor's
// mark, finds the uniforms that a material's properties may set and whether the text defines `Shade`. Nothing may go
// wrong, a uniform declared on the first line is found whatever follows, and so is a macro defined there, to be taken
// back after the text, a count that ends within a small limit is the
// count within a larger one, and a count of elements is a number or names the array whose size it cannot read.

#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/shader_arrays.h"
#include "engine/render/shader_macros.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace Engine;
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    constexpr std::size_t kSmall = 512, kLarge = 4096;
    ExpandedCode code;
    const std::size_t small = CountExpandedTokens(text, kSmall), large = CountExpandedTokens(text, kLarge, &code);
    if (small <= kSmall && large != small) {
        __builtin_trap();
    }
    const ShaderArrays arrays = CountArrayElements(code);
    if (arrays.elements ? *arrays.elements < 0 : arrays.what.empty()) {
        __builtin_trap();
    }
    Make<Shader>(text)->IsSupported();
    const Ref<Shader> shader = Make<Shader>("#define uProbeMacro 1\nuniform vec4 uProbe;\n" + text);
    const Ref<Material> material = Make<Material>();
    material->shader = shader;
    shader->IsSupported();
    if (!shader->DeclaresUniform("uProbe") || !material->HasProperty("uProbe") ||
        !shader->Closing().starts_with("\n\n#undef uProbeMacro\n")) {
        __builtin_trap();
    }
    Heap::FreeUnreferenced();
    return 0;
}
