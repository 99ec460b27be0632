#include "engine/render/batch.h"

#include <GLES2/gl2.h>

#include "engine/render/display.h"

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
    for (const GLuint attribute : {kPosition, kTexel, kTint}) glEnableVertexAttribArray(attribute);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Batch::~Batch() {
    glDeleteProgram(plainProgram_);
    glDeleteProgram(greyProgram_);
}

void Batch::SetViewport(glm::ivec2 least, glm::ivec2 size) {
    Flush();
    commands_.emplace_back(Viewport{least, size});
}

void Batch::SetScissor(bool on) {
    Flush();
    commands_.emplace_back(Scissor{on});
}

void Batch::Clear(Color color) {
    Flush();
    commands_.emplace_back(Fill{color});
}

void Batch::SetView(const Rect& world, float grey) {
    Flush();
    commands_.emplace_back(
        View{grey > 0 ? greyProgram_ : plainProgram_,
             Vec4(world.x + world.width / 2, world.y + world.height / 2, 2 / world.width, 2 / world.height), grey});
}

void Batch::AddConvex(unsigned texture, bool opaque, std::span<const Vertex> corners) {
    if (texture != texture_ || opaque != opaque_) Flush();
    texture_ = texture;
    opaque_ = opaque;
    for (size_t i = 2; i < corners.size(); ++i) {
        triangles_.push_back(corners[0]);
        triangles_.push_back(corners[i - 1]);
        triangles_.push_back(corners[i]);
    }
}

void Batch::Flush() {
    if (triangles_.size() == pending_) return;
    commands_.emplace_back(Draw{texture_, opaque_, pending_, triangles_.size() - pending_});
    pending_ = triangles_.size();
}

void Batch::Submit() {
    Flush();
    for (const Command& command : commands_) {
        if (const auto* viewport = std::get_if<Viewport>(&command)) {
            glViewport(viewport->least.x, viewport->least.y, viewport->size.x, viewport->size.y);
            glScissor(viewport->least.x, viewport->least.y, viewport->size.x, viewport->size.y);
        } else if (const auto* scissor = std::get_if<Scissor>(&command)) {
            (scissor->on ? glEnable : glDisable)(GL_SCISSOR_TEST);
        } else if (const auto* fill = std::get_if<Fill>(&command)) {
            glClearColor(fill->color.r, fill->color.g, fill->color.b, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        } else if (const auto* view = std::get_if<View>(&command)) {
            glUseProgram(view->program);
            glUniform4f(glGetUniformLocation(view->program, "view"), view->view.x, view->view.y, view->view.z,
                        view->view.w);
            glUniform1f(glGetUniformLocation(view->program, "grey"), view->grey);
        } else if (const auto* draw = std::get_if<Draw>(&command)) {
            (draw->opaque ? glDisable : glEnable)(GL_BLEND);
            glBindTexture(GL_TEXTURE_2D, draw->texture);
            const Vertex& first = triangles_[draw->first];
            glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.x);
            glVertexAttribPointer(kTexel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.u);
            glVertexAttribPointer(kTint, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.r);
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(draw->count));
            ++drawCalls_;
        }
    }
    commands_.clear();
    triangles_.clear();
    pending_ = 0;
}
