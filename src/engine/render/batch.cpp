/*
 * Records drawing as a list of commands over one shared vertex array, then replays that list into
 * GL. Triangles pile up in `triangles_`, and `Flush` closes those from `pending_` onwards into a
 * `Run`; the state setters flush first, so a change applies only to triangles gathered after it.
 * `Submit` replays the commands in order, joins neighbouring runs that can share a draw call, and
 * empties both lists. `Here` and `Take` cut the end off the lists again, and `Add` puts such a
 * piece back.
 */
#include "engine/render/batch.h"

#include <GLES2/gl2.h>

#include "engine/render/display.h"
#include "engine/render/pixel_tally.h"

namespace {

enum Attribute : GLuint { kPosition, kTexel, kTint };

constexpr const char* kVertexShader = R"(
    uniform vec4 view;
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 tint;
    varying vec2 uv;
    varying vec4 color;
    void main() {
        uv = texel;
        color = tint;
        gl_Position = vec4((position - view.xy) * view.zw, 0.0, 1.0);
    })";

// Medium precision can't address single texels of a large atlas.
constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D atlas;
    uniform float grey;
    varying vec2 uv;
    varying vec4 color;
    void main() {
        vec4 result = texture2D(atlas, uv) * color;
    #ifdef GREY
        result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114))), grey);
    #endif
        gl_FragColor = result;
    })";

// The version directive has to precede the rest of the source, so the defines go in as a second
// part. Compile errors surface later: a shader that didn't compile makes the link fail, which
// `MakeProgram` checks. Deleting the shader only marks it, and GL keeps it while it is attached.
void AttachShader(GLuint program, GLenum kind, const char* defines, const char* source) {
    const GLuint shader = glCreateShader(kind);
    const char* parts[] = {"#version 100\n", defines, source};
    glShaderSource(shader, std::size(parts), parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint MakeProgram(const char* defines) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, defines, kVertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, defines, kFragmentShader);
    // Locations take effect at the next link, so they are bound before it. Both programs get the
    // same ones, so `Submit` can set the vertex pointers without regard to the program in use.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexel, "texel");
    glBindAttribLocation(program, kTint, "tint");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        throw DisplayError(fmt::format("The graphics driver refused the game's shader: {}", reason));
    }
    return program;
}

}  // namespace

Batch::Batch() : plainProgram_(MakeProgram("")), greyProgram_(MakeProgram("#define GREY\n")) {
    // Whatever is bound now is taken for the window, so the batch must be made before another
    // framebuffer is bound.
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    windowFramebuffer_ = static_cast<unsigned>(framebuffer);
    for (const GLuint attribute : {kPosition, kTexel, kTint}) glEnableVertexAttribArray(attribute);
    // Adds the source whole to what its alpha leaves of the picture: (0.5, 0, 0) with alpha 0.5
    // over white gives (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Batch::~Batch() {
    glDeleteProgram(plainProgram_);
    glDeleteProgram(greyProgram_);
}

void Batch::SetTarget(unsigned framebuffer) {
    Flush();
    commands_.emplace_back(Target{framebuffer ? framebuffer : windowFramebuffer_});
}

void Batch::SetViewport(glm::ivec2 least, glm::ivec2 size) {
    Flush();
    commands_.emplace_back(*(viewport_ = Viewport{least, size}));
}

void Batch::SetScissor(bool on) {
    Flush();
    commands_.emplace_back(*(scissor_ = Scissor{on}));
}

void Batch::SetScissorRect(glm::ivec2 least, glm::ivec2 size) {
    Flush();
    commands_.emplace_back(ScissorRect{least, size});
}

void Batch::Clear(Color color) {
    Flush();
    commands_.emplace_back(Fill{color});
}

// The weights must stay those of the fragment shader, or a colour faded here would differ from the
// triangles drawn beside it.
Color Batch::Greyed(Color color, float grey) {
    return Lerp(color, Color::Grey(0.299f * color.r + 0.587f * color.g + 0.114f * color.b), grey);
}

void Batch::SetView(const Rect& world, float grey, bool upsideDown) {
    Flush();
    const float up = upsideDown ? -2 : 2;
    // Centre and scale, as the vertex shader applies them. A world from x 0 with width 32 gives
    // centre 16 and scale 2/32, so x 32 lands on (32 - 16) * 2/32 = 1, the right edge. Width and
    // height must not be zero.
    view_ = View{grey > 0 ? greyProgram_ : plainProgram_,
                 Vec4(world.x + world.width / 2, world.y + world.height / 2, 2 / world.width, up / world.height), grey};
    commands_.emplace_back(*view_);
}

void Batch::AddConvex(unsigned texture, bool opaque, std::span<const Vertex> corners) {
    // Has to come before the assignments below, since `Flush` labels the pending triangles with
    // the current `texture_` and `opaque_`.
    if (texture != texture_ || opaque != opaque_) Flush();
    texture_ = texture;
    opaque_ = opaque;
    // A fan around the first corner: four corners give triangles 0-1-2 and 0-2-3, and fewer than
    // three give none. The corners must be in order around the shape.
    for (size_t i = 2; i < corners.size(); ++i) {
        triangles_.push_back(corners[0]);
        triangles_.push_back(corners[i - 1]);
        triangles_.push_back(corners[i]);
    }
}

void Batch::Add(const Stretch& stretch, size_t first, size_t end) {
    for (size_t run = first; run < end; ++run) {
        const Run& triangles = stretch.runs[run];
        if (triangles.texture != texture_ || triangles.opaque != opaque_) Flush();
        texture_ = triangles.texture;
        opaque_ = triangles.opaque;
        // A run's `first` counts from the start of the stretch's own vertices; its place in
        // `triangles_` is worked out anew by the next `Flush`.
        const auto from = stretch.vertices.begin() + static_cast<ptrdiff_t>(triangles.first);
        triangles_.insert(triangles_.end(), from, from + static_cast<ptrdiff_t>(triangles.count));
    }
}

void Batch::Flush() {
    // Keeps empty runs out of the list, so `Submit` can take the address of a run's first vertex.
    if (triangles_.size() == pending_) return;
    commands_.emplace_back(Run{texture_, opaque_, pending_, triangles_.size() - pending_});
    pending_ = triangles_.size();
}

Batch::Mark Batch::Here() {
    Flush();
    return {commands_.size(), triangles_.size()};
}

Batch::Stretch Batch::Take(Mark since) {
    Flush();
    Stretch stretch;
    for (auto command = commands_.begin() + static_cast<ptrdiff_t>(since.commands); command != commands_.end();
         ++command) {
        // Throws `std::bad_variant_access` if a state change was recorded since the mark. Offsets
        // become relative to the stretch: with the mark at vertex 24, a run starting at 30 starts
        // at 6.
        Run run = std::get<Run>(*command);
        run.first -= since.vertices;
        stretch.runs.push_back(run);
    }
    stretch.vertices.assign(triangles_.begin() + static_cast<ptrdiff_t>(since.vertices), triangles_.end());
    commands_.resize(since.commands);
    triangles_.resize(since.vertices);
    // The mark was made just after a `Flush`, so no triangle before it is still pending.
    pending_ = since.vertices;
    return stretch;
}

void Batch::Submit() {
    // Runs ahead of `Flush`, so triangles that the callback adds still go out in this submission.
    if (beforeSubmit_) beforeSubmit_();
    Flush();
    ++submissions_;
    // Only for the tally: where the pixels go.
    bool toWindow = true, scissored = false;
    Viewport port{};
    ScissorRect cut{};
    Vec4 shown{};
    const auto painted = [&] {
        const Vec2 least = glm::max(Vec2(port.least), scissored ? Vec2(cut.least) : Vec2(port.least));
        const Vec2 most = glm::min(Vec2(port.least + port.size),
                                   scissored ? Vec2(cut.least + cut.size) : Vec2(port.least + port.size));
        // Where scissor and viewport don't overlap, `most` would fall below `least`; raising it
        // makes the area empty instead of negative.
        return Rect::Between(least, glm::max(least, most));
    };
    for (auto command = commands_.begin(); command != commands_.end(); ++command) {
        if (const auto* target = std::get_if<Target>(&*command)) {
            glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
            toWindow = target->framebuffer == windowFramebuffer_;
        } else if (const auto* viewport = std::get_if<Viewport>(&*command)) {
            glViewport(viewport->least.x, viewport->least.y, viewport->size.x, viewport->size.y);
            // A new viewport also resets the scissor box, which undoes an earlier `ScissorRect`.
            glScissor(viewport->least.x, viewport->least.y, viewport->size.x, viewport->size.y);
            port = *viewport;
            cut = {viewport->least, viewport->size};
        } else if (const auto* rect = std::get_if<ScissorRect>(&*command)) {
            glScissor(rect->least.x, rect->least.y, rect->size.x, rect->size.y);
            cut = *rect;
        } else if (const auto* scissor = std::get_if<Scissor>(&*command)) {
            (scissor->on ? glEnable : glDisable)(GL_SCISSOR_TEST);
            scissored = scissor->on;
        } else if (const auto* fill = std::get_if<Fill>(&*command)) {
            glClearColor(fill->color.r, fill->color.g, fill->color.b, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            if (tally_) {
                const Rect area = painted();
                tally_->AddToFrame(toWindow ? "clear" : "kept scenery: clear", area.width * area.height, true);
            }
        } else if (const auto* view = std::get_if<View>(&*command)) {
            shown = view->view;
            glUseProgram(view->program);
            glUniform4f(glGetUniformLocation(view->program, "view"), view->view.x, view->view.y, view->view.z,
                        view->view.w);
            // The plain program doesn't use this uniform, so its location may be -1, which GL
            // ignores.
            glUniform1f(glGetUniformLocation(view->program, "grey"), view->grey);
        } else if (std::holds_alternative<Start>(*command)) {
            glFlush();
        } else if (const auto* run = std::get_if<Run>(&*command)) {
            // Runs that were only ended to be told apart are drawn as one.
            size_t count = run->count;
            // Joins only runs that also lie end to end in `triangles_`: one of 6 vertices at 0 and
            // one of 3 at 6 become a single draw of 9. Any other command between them stops the
            // joining, as it may change the state.
            for (const Run* next;
                 command + 1 != commands_.end() && (next = std::get_if<Run>(&command[1])) &&
                 next->texture == run->texture && next->opaque == run->opaque && next->first == run->first + count;
                 ++command) {
                count += next->count;
            }
            (run->opaque ? glDisable : glEnable)(GL_BLEND);
            glBindTexture(GL_TEXTURE_2D, run->texture);
            // The pointers lead into `triangles_` itself, so no array buffer may be bound. GL has
            // read the vertices by the time `glDrawArrays` returns, so the vector can be cleared
            // afterwards.
            const Vertex& first = triangles_[run->first];
            glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.x);
            glVertexAttribPointer(kTexel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.u);
            glVertexAttribPointer(kTint, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.r);
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count));
            ++drawCalls_;
            if (tally_) Count(run->first, count, run->opaque, toWindow, painted(), port.least, port.size, shown);
        }
    }
    commands_.clear();
    triangles_.clear();
    pending_ = 0;
}

void Batch::HandOver() {
    if (held_) {
        Flush();
        // `Submit` turns this into a `glFlush` at the same place in the order.
        commands_.emplace_back(Start{});
        return;
    }
    Submit();
    glFlush();
    // `Submit` has emptied the list, and its tally starts from a zero viewport and view, so the
    // next commands open with the current ones.
    if (viewport_) commands_.emplace_back(*viewport_);
    if (scissor_) commands_.emplace_back(*scissor_);
    if (view_) commands_.emplace_back(*view_);
}

void Batch::Release() {
    held_ = false;
    Submit();
}

void Batch::Count(size_t first, size_t count, bool opaque, bool toWindow, const Rect& area, glm::ivec2 least,
                  glm::ivec2 size, Vec4 view) const {
    // From the world to window pixels, as the vertex shader and the viewport take them.
    double pixels = 0;
    for (size_t vertex = first; vertex + 3 <= first + count; vertex += 3) {
        Vec2 corners[3];
        for (int corner = 0; corner < 3; ++corner) {
            const Vertex& at = triangles_[vertex + corner];
            const Vec2 device = (Vec2(at.x, at.y) - Vec2(view.x, view.y)) * Vec2(view.z, view.w);
            // Device coordinates run from -1 to 1: 0 in a viewport 1280 wide that starts at 0
            // falls on pixel 640.
            corners[corner] = Vec2(least) + (device + 1.0f) / 2.0f * Vec2(size);
        }
        pixels += PixelTally::AreaInside(corners, area);
    }
    tally_->AddToFrame(toWindow ? "painted" : "kept scenery: painted", pixels, opaque);
}
