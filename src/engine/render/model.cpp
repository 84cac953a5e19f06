/*
 * Turns a glTF file into a Model, and gives a finished Model its bounds, triangle count and
 * collider triangles. LoadGltf parses the file with tinygltf and hands the result to GltfReader,
 * which walks the node tree from its roots, multiplies the placements on the way down and adds the
 * triangles it meets to one of two meshes, single-sided or double-sided. Accessors are first
 * located in their buffers, then copied out as floats or indices. A fault found on the way throws
 * ContentError, so the caller gets a whole model or none. The collider triangles are built later
 * from the finished parts, on the first request.
 */
#include "engine/render/model.h"

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <set>

#include "engine/scene/node.h"

namespace {
/// Pictures inside a model are not used: its colours come from its vertices and materials.
bool SkipImage(tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int,
               void*) {
    // Returning true tells tinygltf that the picture was dealt with; false would make the whole
    // load fail over a picture that is not used.
    return true;
}

/// Colours in glTF files are linear; the renderer works with colours as they appear.
float ToDisplay(float linear) {
    // Vertex and material colours are multiplied before they get here and may leave the range, so
    // the input is held to 0 to 1.
    linear = std::clamp(linear, 0.f, 1.f);
    // This is the sRGB curve: a straight line near black and a power above it. A linear 0.5 comes
    // out at about 0.735.
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

/// Reads one glTF file, checking every index and size before it is used.
class GltfReader {
public:
    GltfReader(const tinygltf::Model& gltf, std::string path) : _gltf(gltf), _path(std::move(path)) {}

    // Works once per reader, because it moves the gathered meshes out of _parts. Every root starts
    // from the identity matrix at depth 0.
    std::shared_ptr<Model> Read() {
        for (int root : Roots()) Visit(root, Matrix4(1), 0);
        auto model = std::make_shared<Model>();
        // The map sorts false before true, so the single-sided part comes first when there are
        // both.
        for (auto& [doubleSided, mesh] : _parts)
            if (!mesh.vertices.empty()) model->parts.push_back({doubleSided, std::move(mesh)});
        if (model->parts.empty()) Fail("it holds no triangles");
        // The bounds can only be taken once all the parts are in place.
        model->Finish();
        return model;
    }

private:
    [[noreturn]] void Fail(const std::string& cause) const { throw ContentError(_path + ": " + cause); }

    template <typename T>
    const T& At(const std::vector<T>& items, int index, const char* what) const {
        // tinygltf stores a missing reference as -1. Callers test the optional ones before they
        // come here, so a negative index at this point is a fault in the file.
        if (index < 0 || static_cast<std::size_t>(index) >= items.size())
            Fail(std::string("it names ") + what + " " + std::to_string(index) + ", which it does not hold");
        return items[static_cast<std::size_t>(index)];
    }

    std::vector<int> Roots() const {
        // Starts from the scene the file marks as default, or from the first one when it marks
        // none.
        if (!_gltf.scenes.empty())
            return At(_gltf.scenes, _gltf.defaultScene >= 0 ? _gltf.defaultScene : 0, "scene").nodes;
        // Without scenes, the roots are the nodes that no node lists as a child. If node 0 lists
        // node 1 and node 2 stands alone, the roots are 0 and 2.
        std::set<int> children;
        for (const auto& node : _gltf.nodes) children.insert(node.children.begin(), node.children.end());
        std::vector<int> roots;
        for (int i = 0; i < static_cast<int>(_gltf.nodes.size()); ++i)
            if (!children.contains(i)) roots.push_back(i);
        return roots;
    }

    static Matrix4 LocalMatrix(const tinygltf::Node& node) {
        // A full matrix takes precedence over separate parts. glTF and glm both store matrices
        // column by column, so the numbers can be taken as they come.
        if (node.matrix.size() == 16) return glm::make_mat4(node.matrix.data());
        Matrix4 matrix(1);
        // Each step multiplies on the right, so a point is scaled first, then rotated, then moved.
        // In another order the scale or rotation would also act on the translation.
        if (node.translation.size() == 3)
            matrix = glm::translate(matrix,
                                    Vector3(node.translation[0], node.translation[1], node.translation[2]));
        // glTF stores a rotation as x, y, z, w, while this constructor takes w first.
        if (node.rotation.size() == 4)
            matrix *= glm::mat4_cast(
                Quaternion(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                           static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2])));
        if (node.scale.size() == 3)
            matrix = glm::scale(matrix, Vector3(node.scale[0], node.scale[1], node.scale[2]));
        return matrix;
    }

    void Visit(int index, const Matrix4& parent, int depth) {
        // Deeper than any real model: the nodes name each other in a circle.
        if (depth > 64) Fail("its nodes name each other in a circle");
        const tinygltf::Node& node = At(_gltf.nodes, index, "node");
        // The parent stands on the left, so a child's placement is relative to it: a parent moved
        // by 2 along x with a child moved by 3 puts the child's mesh at 5.
        const Matrix4 world = parent * LocalMatrix(node);
        if (node.mesh >= 0)
            for (const auto& primitive : At(_gltf.meshes, node.mesh, "mesh").primitives)
                AddPrimitive(primitive, world);
        for (int child : node.children) Visit(child, world, depth + 1);
    }

    void AddPrimitive(const tinygltf::Primitive& primitive, const Matrix4& world) {
        // tinygltf leaves the mode at -1 when the file gives none, and glTF's default is
        // triangles.
        if (primitive.mode != -1 && primitive.mode != TINYGLTF_MODE_TRIANGLES)
            Fail("a mesh draws something other than triangles");
        const auto position = primitive.attributes.find("POSITION");
        if (position == primitive.attributes.end()) Fail("a mesh has no POSITION");
        const auto positions = ReadAccessor(position->second);
        const auto colorAttribute = primitive.attributes.find("COLOR_0");
        const auto colors = colorAttribute == primitive.attributes.end()
                                ? std::vector<Vector4>()
                                : ReadAccessor(colorAttribute->second);
        // Both lists are read with the same index below, so they must match element by element.
        if (!colors.empty() && colors.size() != positions.size())
            Fail("COLOR_0 and POSITION differ in length");

        // Without a material the factor stays at one and the vertex colours pass through
        // unchanged.
        Vector4 baseColor(1);
        bool doubleSided = false;
        if (primitive.material >= 0) {
            const auto& material = At(_gltf.materials, primitive.material, "material");
            const auto& factor = material.pbrMetallicRoughness.baseColorFactor;
            if (factor.size() == 4) baseColor = {factor[0], factor[1], factor[2], factor[3]};
            doubleSided = material.doubleSided;
        }

        std::vector<std::uint32_t> indices;
        if (primitive.indices >= 0) {
            indices = ReadIndices(primitive.indices);
        } else {
            // A primitive without indices uses its vertices in order, three to a triangle.
            // Numbering them here lets both kinds share the loop below.
            for (std::uint32_t i = 0; i < positions.size(); ++i) indices.push_back(i);
        }
        if (indices.size() % 3 != 0) Fail("a mesh's index count is not a multiple of three");

        // glTF is right-handed with x to the left: turning x around gives our space. The model looks the
        // same from every side afterwards, so its faces keep their order of corners.
        const Matrix4 toOurs = glm::scale(Matrix4(1), Vector3(-1, 1, 1)) * world;
        // The first use of a key creates its mesh. A primitive without triangles can leave that
        // mesh empty, which is why Read skips empty ones.
        Mesh& mesh = _parts[doubleSided];
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            Vector3 corners[3];
            Rgba8 cornerColors[3];
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t index = indices[i + static_cast<std::size_t>(k)];
                if (index >= positions.size()) Fail("an index points past the end of the vertices");
                corners[k] = Vector3(toOurs * Vector4(Vector3(positions[index]), 1));
                // The colours are multiplied while still linear, as glTF defines them, and
                // converted afterwards. Alpha is a coverage and not a light level, so it skips the
                // curve.
                const Vector4 linear = (colors.empty() ? Vector4(1) : colors[index]) * baseColor;
                cornerColors[k] =
                    ToRgba8({ToDisplay(linear.x), ToDisplay(linear.y), ToDisplay(linear.z), linear.w});
            }
            mesh.AddTriangle(corners[0], corners[1], corners[2], cornerColors[0], cornerColors[1],
                             cornerColors[2]);
        }
    }

    /// Where an accessor's elements lie, checked against its buffer.
    struct Elements {
        const unsigned char* start = nullptr;  // null: every element is zero
        // Bytes from the start of one element to the next; more than an element's own size when
        // several attributes are interleaved.
        std::size_t stride = 0;
        std::size_t count = 0;
        int components = 0;
        int componentSize = 0;
        int componentType = 0;
        bool normalized = false;

        // Needs a start that is not null. With a stride of 16 and 4-byte components, component 1
        // of element 2 lies at byte 2 * 16 + 4 = 36.
        const unsigned char* At(std::size_t element, int component) const {
            return start + element * stride + static_cast<std::size_t>(component * componentSize);
        }
    };

    Elements Locate(int index) const {
        const auto& accessor = At(_gltf.accessors, index, "accessor");
        if (accessor.sparse.isSparse) Fail("sparse accessors are not supported");
        Elements elements;
        elements.count = accessor.count;
        elements.components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
        elements.componentType = accessor.componentType;
        elements.componentSize =
            tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
        elements.normalized = accessor.normalized;
        // Elements are copied into a Vector4, so four components are the limit; tinygltf reports
        // unknown types with a negative number.
        if (elements.components < 1 || elements.components > 4 || elements.componentSize <= 0)
            Fail("an accessor has an unknown type");
        // An accessor may name no buffer view, which glTF defines as all zeros. The start stays
        // null and the readers return their prefilled values.
        if (accessor.bufferView < 0) return elements;
        const auto& view = At(_gltf.bufferViews, accessor.bufferView, "buffer view");
        const auto& buffer = At(_gltf.buffers, view.buffer, "buffer");
        const auto elementSize =
            static_cast<std::size_t>(elements.components) * static_cast<std::size_t>(elements.componentSize);
        // A stride of 0 means tightly packed: three floats then follow each other every 12 bytes.
        elements.stride = view.byteStride ? view.byteStride : elementSize;
        // The last element needs only its own size and not a full stride: 4 elements of 12 bytes
        // at a stride of 16 take 3 * 16 + 12 = 60 bytes. An empty accessor is left out, because
        // count - 1 would wrap around.
        if (view.byteOffset > buffer.data.size() || view.byteLength > buffer.data.size() - view.byteOffset ||
            elements.stride < elementSize ||
            (accessor.count > 0 &&
             accessor.byteOffset + elements.stride * (accessor.count - 1) + elementSize > view.byteLength))
            Fail("an accessor reaches past the end of its buffer");
        elements.start = buffer.data.data() + view.byteOffset + accessor.byteOffset;
        return elements;
    }

    /// An accessor's elements as up to four floats each, normalised integers turned into fractions.
    std::vector<Vector4> ReadAccessor(int index) const {
        const Elements elements = Locate(index);
        // Components that the accessor lacks keep these values, so a colour with only red, green
        // and blue is opaque.
        std::vector<Vector4> values(elements.count, Vector4(0, 0, 0, 1));
        if (!elements.start) return values;
        for (std::size_t i = 0; i < elements.count; ++i)
            for (int c = 0; c < elements.components; ++c)
                values[i][c] = ReadFloat(elements.At(i, c), elements.componentType, elements.normalized);
        return values;
    }

    std::vector<std::uint32_t> ReadIndices(int index) const {
        // Widens every index to 32 bits, whatever its stored width. Whether it lies within the
        // vertices is tested later in AddPrimitive, where their number is known.
        const Elements elements = Locate(index);
        if (elements.components != 1) Fail("its indices are not single numbers");
        std::vector<std::uint32_t> indices(elements.count, 0);
        if (!elements.start) return indices;
        for (std::size_t i = 0; i < elements.count; ++i) {
            const unsigned char* at = elements.At(i, 0);
            switch (elements.componentType) {
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: indices[i] = Read<std::uint8_t>(at); break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: indices[i] = Read<std::uint16_t>(at); break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: indices[i] = Read<std::uint32_t>(at); break;
                default: Fail("its indices are not unsigned whole numbers");
            }
        }
        return indices;
    }

    template <typename T>
    static T Read(const unsigned char* at) {
        T value;
        // An element may start at an address that is not aligned for T, so its bytes are copied
        // instead of read through a cast pointer.
        std::memcpy(&value, at, sizeof(T));
        return value;
    }

    float ReadFloat(const unsigned char* at, int type, bool normalized) const {
        switch (type) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: {
                const auto value = Read<float>(at);
                // An infinity or NaN in a position would spread into the bounds and from there
                // into culling.
                if (!std::isfinite(value)) Fail("a number in a buffer is not finite");
                return value;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                return Scale(Read<std::uint8_t>(at), normalized, 255.f);
            case TINYGLTF_COMPONENT_TYPE_BYTE: return Scale(Read<std::int8_t>(at), normalized, 127.f);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                return Scale(Read<std::uint16_t>(at), normalized, 65535.f);
            case TINYGLTF_COMPONENT_TYPE_SHORT: return Scale(Read<std::int16_t>(at), normalized, 32767.f);
            default: Fail("an accessor holds numbers of a kind a position or colour cannot have");
        }
    }

    static float Scale(float value, bool normalized, float largest) {
        // Signed types reach one step further down than up: a byte of -128 gives -128 / 127, about
        // -1.008, which is raised to -1.
        return normalized ? std::max(value / largest, -1.f) : value;
    }

    // Only a reference, so the parsed model must outlive the reader.
    const tinygltf::Model& _gltf;
    std::string _path;
    // Keyed by whether both faces show, so a model has at most two parts however many materials it
    // names.
    std::map<bool, Mesh> _parts;
};
}  // namespace

int Model::TriangleCount() const {
    int count = 0;
    for (const auto& part : parts) count += part.mesh.TriangleCount();
    return count;
}

void Model::Finish() {
    // Starts afresh, so a second call after the parts have changed does not keep the old extent.
    _bounds = {};
    for (const auto& part : parts) _bounds.Encapsulate(part.mesh.bounds);
}

std::shared_ptr<const TriangleMesh> Model::Triangles() const {
    // Made on first use: most models are only drawn. A scene that loads in the background may ask too.
    std::call_once(_trianglesMade, [this] {
        // Filled in a local object and stored last. If building it throws, the flag stays unset
        // and the next caller tries again. Parts changed after the first success no longer reach
        // this copy.
        auto triangles = std::make_shared<TriangleMesh>();
        std::map<std::array<float, 3>, int> corners;
        auto corner = [&](const Vector3& position) {
            // The size is taken before the insertion, so a new corner gets the next free number
            // and a known one keeps its own. Only exactly equal positions join: two triangles
            // sharing an edge turn 6 drawn vertices into 4 corners.
            const auto [at, added] =
                corners.try_emplace({position.x, position.y, position.z}, static_cast<int>(corners.size()));
            if (added) triangles->vertices.push_back(position);
            return at->second;
        };
        for (const auto& part : parts) {
            const auto& vertices = part.mesh.vertices;
            for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
                // A drawn face winds the other way round from a collider's front: two corners swap.
                triangles->triangles.insert(triangles->triangles.end(),
                                            {corner(vertices[i].position), corner(vertices[i + 2].position),
                                             corner(vertices[i + 1].position)});
            }
        }
        _triangles = std::move(triangles);
    });
    return _triangles;
}

std::shared_ptr<Model> Model::LoadGltf(const std::filesystem::path& file, const std::string& path) {
    tinygltf::TinyGLTF loader;
    // tinygltf is built without its own picture decoder here, so a loader has to be supplied
    // before reading.
    loader.SetImageLoader(SkipImage, nullptr);
    tinygltf::Model gltf;
    std::string error, warning;
    // The two forms need different parsers: .glb is a binary container, .gltf is JSON text.
    const bool binary = file.extension() == ".glb";
    const bool read = binary ? loader.LoadBinaryFromFile(&gltf, &error, &warning, file.string())
                             : loader.LoadASCIIFromFile(&gltf, &error, &warning, file.string());
    if (!read) {
        while (!error.empty() && (error.back() == '\n' || error.back() == ' ')) error.pop_back();
        throw ContentError(path + ": not a model the game can read (" +
                           (error.empty() ? "unknown fault" : error) + ")");
    }
    // The local gltf lives until Read returns, which is as long as the reader needs it; the
    // finished model holds its own copies.
    return GltfReader(gltf, path).Read();
}
