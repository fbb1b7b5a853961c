#include "engine/render/shader_arrays.h"

#include <cerrno>
#include <map>
#include <set>

namespace Engine {
namespace {

using Words = std::vector<std::string>;

/// Past this, a number is as good as endless.
constexpr double kEndless = 1e18;

/// How deep a size's parentheses and calls may go for the count to read it.
constexpr int kMostDepth = 64;

bool IsQualifier(const std::string& word) {
    static const std::set<std::string, std::less<>> kQualifiers{"const", "uniform", "in",       "out",
                                                                "inout", "highp",   "mediump",  "lowp",
                                                                "flat",  "smooth",  "centroid", "invariant"};
    return kQualifiers.contains(word);
}

/// What an element of the built-in type costs, in vectors; nothing for a word that is no built-in type.
std::optional<std::int64_t> BuiltInWeight(const std::string& word) {
    static const std::set<std::string, std::less<>> kPlain{"void",
                                                           "float",
                                                           "int",
                                                           "uint",
                                                           "bool",
                                                           "vec2",
                                                           "vec3",
                                                           "vec4",
                                                           "ivec2",
                                                           "ivec3",
                                                           "ivec4",
                                                           "uvec2",
                                                           "uvec3",
                                                           "uvec4",
                                                           "bvec2",
                                                           "bvec3",
                                                           "bvec4",
                                                           "sampler2D",
                                                           "sampler3D",
                                                           "samplerCube",
                                                           "sampler2DShadow",
                                                           "samplerCubeShadow",
                                                           "sampler2DArray",
                                                           "sampler2DArrayShadow",
                                                           "isampler2D",
                                                           "isampler3D",
                                                           "isamplerCube",
                                                           "isampler2DArray",
                                                           "usampler2D",
                                                           "usampler3D",
                                                           "usamplerCube",
                                                           "usampler2DArray"};
    if (kPlain.contains(word)) {
        return 1;
    }
    // A matrix's columns: mat2 to mat4, and matNxM.
    if (word.size() >= 4 && word.starts_with("mat") && word[3] >= '2' && word[3] <= '4' &&
        (word.size() == 4 || (word.size() == 6 && word[4] == 'x' && word[5] >= '2' && word[5] <= '4'))) {
        return word[3] - '0';
    }
    return std::nullopt;
}

/// Reads the words of a size as the expression that it is, or finds that it is none that this reads.
class SizeReader {
public:
    SizeReader(const Words& words, std::size_t at, std::size_t end, const std::map<std::string, double>& constants)
        : words(words), at(at), end(end), constants(constants) {}

    /// Words that hold one expression and nothing more.
    std::optional<double> ReadOne() {
        const std::optional<double> value = Conditional();
        return at == end ? value : std::nullopt;
    }

    /// Words that hold one expression after another, as a name defined twice expands to both of its definitions,
    /// are read as the largest of them.
    std::optional<double> Read() {
        std::optional<double> largest;
        while (at < end) {
            const std::size_t from = at;
            const std::optional<double> value = Conditional();
            if (!value || at == from) {
                return std::nullopt;
            }
            largest = std::max(largest.value_or(*value), *value);
        }
        return largest;
    }

private:
    bool Take(std::string_view word) {
        if (at < end && words[at] == word) {
            ++at;
            return true;
        }
        return false;
    }

    /// The operator at the words here, as the driver reads it: some are two marks, such as `<<` and `&&`.
    std::string_view Operator() const {
        static const std::set<std::string, std::less<>> kPairs{"||", "&&", "^^", "==", "!=", "<=", ">=", "<<", ">>"};
        if (at >= end) {
            return "";
        }
        if (at + 1 < end && kPairs.contains(words[at] + words[at + 1])) {
            return *kPairs.find(words[at] + words[at + 1]);
        }
        return words[at];
    }

    /// A choice (`c ? a : b`), or what binds more closely.
    std::optional<double> Conditional() {
        const std::optional<double> condition = Binary(0);
        if (!condition || !Take("?")) {
            return condition;
        }
        if (++depth > kMostDepth) {
            return std::nullopt;  // Which fails the whole size.
        }
        const std::optional<double> chosen = Conditional();
        const std::optional<double> otherwise = chosen && Take(":") ? Conditional() : std::nullopt;
        --depth;
        return otherwise ? std::optional(*condition != 0 ? *chosen : *otherwise) : std::nullopt;
    }

    /// Operators by how closely they bind, the loosest first.
    std::optional<double> Binary(int level) {
        static const std::vector<std::vector<std::string_view>> kLevels{
            {"||"},       {"^^"},     {"&&"},         {"|"}, {"^"}, {"&"}, {"==", "!="}, {"<", ">", "<=", ">="},
            {"<<", ">>"}, {"+", "-"}, {"*", "/", "%"}};
        if (level == static_cast<int>(kLevels.size())) {
            return Unary();
        }
        std::optional<double> left = Binary(level + 1);
        while (left) {
            const std::string_view op = Operator();
            if (std::ranges::find(kLevels[static_cast<std::size_t>(level)], op) ==
                kLevels[static_cast<std::size_t>(level)].end()) {
                break;
            }
            at += op.size();  // Each of its marks is a word.
            const std::optional<double> right = Binary(level + 1);
            left = right ? Apply(op, *left, *right) : std::nullopt;
        }
        return left;
    }

    static std::optional<double> Apply(std::string_view op, double left, double right) {
        const auto whole = [](double value) {
            return static_cast<std::int64_t>(std::clamp(value, -kEndless, kEndless));
        };
        double value = 0;
        if (op == "+") {
            value = left + right;
        } else if (op == "-") {
            value = left - right;
        } else if (op == "*") {
            value = left * right;
        } else if (right == 0 && (op == "/" || op == "%")) {
            return std::nullopt;
        } else if (op == "/") {
            value = left / right;
        } else if (op == "%") {
            value = std::fmod(left, right);
        } else if (op == "<<" || op == ">>") {
            const int shift = static_cast<int>(std::clamp(right, -128.0, 128.0));
            value = std::ldexp(left, op == "<<" ? shift : -shift);
        } else if (op.size() == 2 || op == "<" || op == ">") {
            value = Compare(op, left, right) ? 1 : 0;
        } else if (op == "&") {
            value = static_cast<double>(whole(left) & whole(right));
        } else if (op == "|") {
            value = static_cast<double>(whole(left) | whole(right));
        } else {
            value = static_cast<double>(whole(left) ^ whole(right));
        }
        return std::isnan(value) ? std::nullopt : std::optional(std::clamp(value, -kEndless, kEndless));
    }

    /// A comparison or a logical operator, whose value is 1 or 0.
    static bool Compare(std::string_view op, double left, double right) {
        if (op == "||" || op == "&&" || op == "^^") {
            const bool a = left != 0, b = right != 0;
            return op == "||" ? a || b : op == "&&" ? a && b : a != b;
        }
        return op == "=="   ? left == right
               : op == "!=" ? left != right
               : op == "<"  ? left < right
               : op == ">"  ? left > right
               : op == "<=" ? left <= right
                            : left >= right;
    }

    std::optional<double> Unary() {
        if (++depth > kMostDepth) {
            return std::nullopt;
        }
        std::optional<double> value;
        if (Take("-")) {
            value = Unary();
            value = value ? std::optional(-*value) : std::nullopt;
        } else if (Take("+")) {
            value = Unary();
        } else if (Take("~")) {
            value = Unary();
            value = value ? std::optional(-*value - 1) : std::nullopt;
        } else if (Take("!")) {
            value = Unary();
            value = value ? std::optional(*value == 0 ? 1.0 : 0.0) : std::nullopt;
        } else {
            value = Primary();
        }
        --depth;
        return value;
    }

    std::optional<double> Primary() {
        if (at == end) {
            return std::nullopt;
        }
        const std::string& word = words[at++];
        if (word == "(") {
            std::optional<double> value = Conditional();
            return Take(")") ? value : std::nullopt;
        }
        if (word[0] >= '0' && word[0] <= '9') {
            return Number(word);
        }
        if (Take("(")) {
            std::vector<double> arguments;
            do {
                const std::optional<double> argument = Conditional();
                if (!argument) {
                    return std::nullopt;
                }
                arguments.push_back(*argument);
            } while (Take(","));
            return Take(")") ? Call(word, arguments) : std::nullopt;
        }
        const auto constant = constants.find(word);
        return constant == constants.end() ? std::nullopt : std::optional(constant->second);
    }

    static std::optional<double> Number(const std::string& word) {
        const bool isFloat =
            word.find_first_of(".eE") != std::string::npos && !word.starts_with("0x") && !word.starts_with("0X");
        errno = 0;
        char* stop = nullptr;
        const double value =
            isFloat ? std::strtod(word.c_str(), &stop) : static_cast<double>(std::strtoull(word.c_str(), &stop, 0));
        const std::string_view rest(stop);
        if (rest != "" && rest != "u" && rest != "U") {
            return std::nullopt;
        }
        return errno == ERANGE ? kEndless : std::min(value, kEndless);
    }

    /// The constructors of numbers and the built-in functions of them that a size may call.
    static std::optional<double> Call(const std::string& name, const std::vector<double>& a) {
        if (a.size() == 1) {
            static const std::map<std::string, double (*)(double), std::less<>> kOne{
                {"int", [](double v) { return std::trunc(v); }},
                {"uint", [](double v) { return std::trunc(v); }},
                {"float", [](double v) { return v; }},
                {"abs", [](double v) { return std::abs(v); }},
                {"floor", [](double v) { return std::floor(v); }},
                {"ceil", [](double v) { return std::ceil(v); }},
                {"round", [](double v) { return std::round(v); }},
                {"trunc", [](double v) { return std::trunc(v); }},
                {"sqrt", [](double v) { return std::sqrt(v); }},
                {"exp", [](double v) { return std::exp(v); }},
                {"exp2", [](double v) { return std::exp2(v); }},
                {"sign", [](double v) { return v > 0   ? 1.0
                                               : v < 0 ? -1.0
                                                       : 0.0; }}};
            if (const auto found = kOne.find(name); found != kOne.end()) {
                return found->second(a[0]);
            }
        } else if (a.size() == 2 && (name == "min" || name == "max" || name == "pow")) {
            return name == "min" ? std::min(a[0], a[1]) : name == "max" ? std::max(a[0], a[1]) : std::pow(a[0], a[1]);
        } else if (a.size() == 3 && name == "clamp") {
            return std::min(std::max(a[0], a[1]), a[2]);
        }
        return std::nullopt;
    }

    const Words& words;
    std::size_t at, end;
    const std::map<std::string, double>& constants;
    int depth = 0;
};

class ArrayCount {
public:
    explicit ArrayCount(const ExpandedCode& code) : words(code.words), redefined(code.redefined) {}

    ShaderArrays Count() {
        while (at < words.size() && !unknown) {
            Statement();
        }
        if (unknown) {
            return {std::nullopt, what, unknownByRedefinition};
        }
        return {static_cast<std::int64_t>(std::min(total, kEndless)), ""};
    }

private:
    /// Whether a word from `from` up to `to` was made by a name of more than one definition.
    bool Redefined(std::size_t from, std::size_t to) const {
        return std::any_of(redefined.begin() + static_cast<std::ptrdiff_t>(from),
                           redefined.begin() + static_cast<std::ptrdiff_t>(std::min(to, redefined.size())),
                           [](bool made) { return made; });
    }

    bool At(std::string_view word) const { return at < words.size() && words[at] == word; }

    /// The index past the bracket or parenthesis that closes the one at `from`.
    std::size_t Closing(std::size_t from) const {
        const std::string& open = words[from];
        const std::string close = open == "(" ? ")" : open == "[" ? "]" : "}";
        int depth = 0;
        for (std::size_t index = from; index < words.size(); ++index) {
            depth += words[index] == open ? 1 : words[index] == close ? -1 : 0;
            if (depth == 0) {
                return index + 1;
            }
        }
        return words.size();
    }

    std::optional<std::int64_t> Weight(const std::string& type) const {
        if (const std::optional<std::int64_t> weight = BuiltInWeight(type)) {
            return weight;
        }
        const auto found = structures.find(type);
        return found == structures.end() ? std::nullopt : std::optional(found->second);
    }

    /// One statement, from its first word to the `;`, `{` or `}` that ends it.
    void Statement() {
        bool constant = false;
        while (at < words.size() && (IsQualifier(words[at]) || words[at] == "layout")) {
            constant = constant || words[at] == "const";
            at = words[at] == "layout" && at + 1 < words.size() && words[at + 1] == "(" ? Closing(at + 1) : at + 1;
        }
        // A structure is not defined inside another, as the driver refuses; its words are passed over.
        if (At("struct") && !inStructure && at + 2 < words.size() && words[at + 2] == "{") {
            const std::string name = words[at + 1];
            const std::size_t close = Closing(at + 2);
            const double before = total;
            inStructure = true;
            for (at += 3; at + 1 < close && !unknown;) {
                Statement();
            }
            inStructure = false;
            structures[name] = static_cast<std::int64_t>(std::min(std::max(total - before, 1.0), kEndless));
            total = before;
            at = close;
            Declarators(name, false);
        } else if (at < words.size() && Weight(words[at])) {
            const std::string type = words[at++];
            Declarators(type, constant);
        } else if (At("for") && Opening(at + 1)) {
            at += 2;  // Its first part may declare.
        } else if ((At("if") || At("while") || At("switch")) && Opening(at + 1)) {
            at = Closing(at + 1);  // What the condition leads to is a statement of its own, which may declare.
        } else if (At("else") || At("do")) {
            ++at;
        } else {
            // Up to the end of a statement, a label's colon or the parenthesis that closes what `for` opened.
            while (at < words.size() && !At(";") && !At("{") && !At("}") && !At(":") && !At(")")) {
                at = At("(") || At("[") ? Closing(at) : at + 1;
            }
            ++at;
        }
    }

    bool Opening(std::size_t index) const { return index < words.size() && words[index] == "("; }

    /// The names that a declaration of the type gives, each with its sizes and its first value, up to the `;` that
    /// ends them, or a function's parameters and the `{` of its body. Outside a structure, only arrays count.
    void Declarators(const std::string& type, bool constant) {
        const auto elements = static_cast<double>(*Weight(type));
        // A size after the type holds for every name.
        const std::optional<Size> shared = Sizes(type);
        while (at < words.size() && !unknown) {
            if (At(";") || At("{") || At("}")) {
                ++at;
                return;
            }
            const std::string name = words[at++];
            if (At("(")) {
                at = Closing(at);
                continue;
            }
            const std::optional<Size> sizes = Sizes(name);
            if (!sizes || !shared) {
                return;
            }
            if (inStructure || shared->any || sizes->any) {
                total += elements * shared->product * sizes->product;
            }
            if (At("=")) {
                const std::size_t from = ++at;
                while (at < words.size() && !At(",") && !At(";")) {
                    at = At("(") || At("[") || At("{") ? Closing(at) : at + 1;
                }
                // A constant that a redefined name gives is none that a size may read.
                if (constant && !Redefined(from, at)) {
                    if (const std::optional<double> value = SizeReader(words, from, at, constants).Read()) {
                        // A constant declared again, in another branch of a condition or another scope, counts at
                        // its largest, as a name that a macro defines twice does.
                        double& largest = constants.try_emplace(name, *value).first->second;
                        largest = std::max(largest, *value);
                    }
                }
            }
            if (At(",")) {
                ++at;
            }
        }
    }

    /// The sizes in brackets that follow a name or a type.
    struct Size {
        double product = 1;
        /// A size was given: an empty one takes the length of the first value, whose words are counted.
        bool any = false;
    };

    /// The product of the sizes in brackets that follow; none, with `what` told, for a size that is no expression
    /// that this reads.
    std::optional<Size> Sizes(const std::string& name) {
        Size size;
        while (At("[")) {
            const std::size_t close = Closing(at);
            if (close > at + 2) {
                const bool fromRedefined = Redefined(at + 1, close - 1);
                const std::optional<double> value =
                    fromRedefined ? std::nullopt : SizeReader(words, at + 1, close - 1, constants).Read();
                if (!value) {
                    unknown = true;
                    unknownByRedefinition = fromRedefined;
                    what = name + "[...]";
                    return std::nullopt;
                }
                size.product = std::min(size.product * std::max(*value, 1.0), kEndless);
                size.any = true;
            }
            at = close;
        }
        return size;
    }

    const Words& words;
    const std::vector<bool>& redefined;
    std::size_t at = 0;
    double total = 0;
    bool unknown = false;
    bool unknownByRedefinition = false;
    bool inStructure = false;
    std::string what;
    std::map<std::string, double> constants;
    std::map<std::string, std::int64_t> structures;
};

}  // namespace

ShaderArrays CountArrayElements(const ExpandedCode& code) {
    return ArrayCount(code).Count();
}

std::optional<double> ConstantValue(const std::vector<std::string>& words) {
    static const std::map<std::string, double> kNoConstants;
    return SizeReader(words, 0, words.size(), kNoConstants).ReadOne();
}

}  // namespace Engine
