// Draws models, templates or a scene to one contact sheet (docs/models.md).

#include <fmt/format.h>

#include "Exhibit.h"
#include "engine/app/Application.h"
#include "engine/app/Platform.h"
#include "engine/base/Error.h"
#include "engine/base/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/model/Models.h"
#include "engine/scene/Scene.h"
#include "engine/storage/TemporaryFolder.h"

using namespace Engine;

namespace {

constexpr const char* Usage =
    "usage: modelview [-o FILE] [--cell PIXELS] [--views N] [--view YAW,PITCH]... [--eye X,Y,Z,YAW,PITCH]... NAME...";
constexpr int SheetWidth = 1920;
// Both angles are in degrees. The narrow one sets the camera far back, which keeps perspective
// distortion of an exhibit small.
constexpr float ExhibitFieldOfView = 16;
constexpr float EyeFieldOfView = 60;

/// Without an eye, the camera stands back until the exhibit fits.
struct View {
    // Degrees, with yaw in x and pitch in y; Aim swaps them for FromEuler.
    Vec2 yawAndPitch;
    std::optional<Vec3> eye;
};

struct Request {
    std::string file = "sheet.png";
    std::vector<std::string> names;
    std::vector<View> views;
    // Zero means that no size was given; ReadRequest then picks one.
    int cell = 0;
};

std::vector<float> Numbers(const std::string& text, size_t count) {
    std::vector<float> numbers;
    // A part that is no number becomes NAN, so "1,x" fails the same check as a literal nan.
    for (std::string_view part : Split(text, ',')) numbers.push_back(ParseFloat(part).value_or(NAN));
    if (numbers.size() != count || std::ranges::any_of(numbers, [](float n) { return std::isnan(n); }))
        throw Error(Usage);
    return numbers;
}

/// A name that ends in '*' stands for every model that begins so.
void AddName(Request& request, const std::string& name) {
    if (!name.ends_with('*')) return request.names.push_back(name);
    // A pattern that matches nothing adds nothing. If no other name is given, ReadRequest then
    // answers with the usage.
    for (const std::string& model : Models::List()) {
        if (model.starts_with(name.substr(0, name.size() - 1))) request.names.push_back(model);
    }
}

Request ReadRequest(const std::vector<std::string>& arguments) {
    Request request;
    // The order matters, because --views keeps the first N of these.
    std::vector<View> usual{{{-30, 25}}, {{0, 0}}, {{140, 20}}, {{0, 80}}};
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (!option.starts_with('-')) {
            AddName(request, option);
            continue;
        }
        // Every option takes a value, so this steps on to it and refuses an option that stands
        // last.
        if (++i == arguments.size()) throw Error(Usage);
        if (option == "-o") {
            request.file = arguments[i];
        } else if (option == "--cell") {
            // Text that is no number counts as 0 and so ends up as 32, the smallest cell.
            request.cell = std::clamp(ParseInt(arguments[i]).value_or(0), 32, SheetWidth);
        } else if (option == "--views") {
            usual.resize(std::clamp<size_t>(ParseInt(arguments[i]).value_or(1), 1, usual.size()));
        } else if (option == "--view") {
            const auto n = Numbers(arguments[i], 2);
            request.views.push_back({{n[0], n[1]}});
        } else if (option == "--eye") {
            const auto n = Numbers(arguments[i], 5);
            request.views.push_back({{n[3], n[4]}, Vec3(n[0], n[1], n[2])});
        } else {
            throw Error(Usage);
        }
    }
    if (request.names.empty()) throw Error(Usage);
    // Views given by hand replace the usual ones altogether, which leaves --views without effect.
    if (request.views.empty()) request.views = usual;
    // The first view decides for the whole sheet: 1920 / 2 = 960 pixels with an eye, 1920 / 6 =
    // 320 without.
    if (request.cell == 0) request.cell = request.views.front().eye ? SheetWidth / 2 : SheetWidth / 6;
    return request;
}

void Aim(Camera& camera, const View& view, const Bounds& bounds) {
    const Quat rotation = FromEuler({view.yawAndPitch.y, view.yawAndPitch.x, 0});
    camera.SetFieldOfView(view.eye ? EyeFieldOfView : ExhibitFieldOfView);
    // Half the diagonal is the radius of a sphere around the box, so the fit holds from any angle.
    // The lower limit keeps the camera off the centre when the bounds are empty.
    const float radius = std::max(glm::length(bounds.Extents()), 0.02f);
    // At this distance the sphere just touches the edges of the view: radius 1 at 16 degrees gives
    // 1 / sin(8°), about 7.2. The field of view must be set before, as it is read back here.
    const float distance = radius / std::sin(glm::radians(camera.FieldOfView() / 2));
    camera.Object()->SetPose(view.eye.value_or(bounds.center - rotation * Axis::Forward * distance), rotation);
}

void DrawSheet(Application& application, const Request& request) {
    // All cells share one shape, 16:9 if the first view has an eye, so a width of 960 gives a
    // height of 540.
    const int width = request.cell, height = request.views.front().eye ? width * 9 / 16 : width;
    const int views = static_cast<int>(request.views.size()), cells = views * static_cast<int>(request.names.size());
    const int fitting = SheetWidth / width;
    // Keeps the views of one name in one row where they fit. With cells of 320, six fit: four
    // views give 6 / 4 * 4 = 4 columns, and two views give 6, or three names a row. Seven views
    // fill all six columns and run on into the next row.
    const int columns = std::min(cells, views > fitting ? fitting : fitting / views * views);
    // The division rounds up, so a last row that is only partly filled still gets its space.
    Picture sheet(columns * width, (cells + columns - 1) / columns * height);
    // Captures must come out at exactly the cell's size, because the copy below takes width and
    // height from it.
    Screen::SetSize({width, height});
    Camera& camera = *Scene::Create("Camera")->Add<Camera>();

    int cell = 0;
    for (const std::string& name : request.names) {
        // Lives for one round only; its destructor hides it before the next exhibit is built, so
        // that no two share a picture.
        const Exhibit exhibit(name);
        const Bounds bounds = exhibit.Bounds();
        fmt::print("row {} cell {}: {}  {} triangles  {:.3f} x {:.3f} x {:.3f}  lowest y {:.3f}\n", cell / columns + 1,
                   cell % columns + 1, name, exhibit.TriangleCount(), bounds.size.x, bounds.size.y, bounds.size.z,
                   bounds.Min().y);
        for (const View& view : request.views) {
            Aim(camera, view, bounds);
            const Picture picture = application.Display().Capture();
            for (int y = 0; y < height; ++y) {
                // Copied row by row because the sheet is wider than one picture, with four values
                // to a pixel.
                std::copy_n(picture.At(0, y), 4 * width, sheet.At(cell % columns * width, cell / columns * height + y));
            }
            const DrawStats& stats = application.Display().LastStats();
            if (view.eye) fmt::print("  in view: {} triangles, {} draw calls\n", stats.triangles, stats.drawCalls);
            ++cell;
        }
    }
    sheet.SavePng(request.file);
}

} // namespace

int main(int argc, char** argv) {
    try {
        // Declared before the application, so the folder is removed only after the application has
        // gone.
        const TemporaryFolder data;
        Application application({.name = "modelview", .dataFolder = data.Path()});
        application.Display().background = {0.72f, 0.76f, 0.8f};
        DrawSheet(application, ReadRequest({argv + 1, argv + argc}));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "modelview: {}\n", error.what());
        return 1;
    }
}
