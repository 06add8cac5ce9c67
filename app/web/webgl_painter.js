// The browser half of the WebGL2 painter (passed to emcc with --js-library): the GL context and its
// one shader, textures, SVG and bitmap pictures decoded by the browser and rasterised at the size
// they are drawn, and labels set with canvas text in the game's web fonts. The C++ half is
// app/web/webgl_painter.cpp; the calls between them are declared in app/web/web_paint_calls.h.

mergeInto(LibraryManager.library, {
  $TalismanPaint__deps: ['$FS'],
  $TalismanPaint__postset: 'TalismanPaint.openEarly();',
  $TalismanPaint: {
    gl: null,
    canvas: null,
    program: null,
    vertexBuffer: null,
    indexBuffer: null,
    sizeUniform: null,
    textures: [null],  // by number; 0 is none
    freeNumbers: [],
    lost: false,   // the context is gone for now
    reset: false,  // it came back since the program last asked
    white: 0,
    assetDir: '',
    assetUrl: '',
    pictures: null,  // a Map: file -> {state: 'loading' | 'ready' | 'failed', image, error}
    fontsPending: 0,
    raster: null,  // the 2D canvas pictures and labels are drawn on before upload
    early: null,   // {canvas, gl, ready, error}: the canvas opened while the program compiled

    // Makes CANVAS's WebGL2 context and sets it up (setUp): {gl, ready, error}.
    prepare: function(canvas) {
      var gl = canvas.getContext('webgl2', {
        alpha: false,
        antialias: false,
        depth: false,
        stencil: false,
        premultipliedAlpha: false,
        preserveDrawingBuffer: false
      });
      if (!gl) return {gl: null, ready: false, error: null};
      TalismanPaint.gl = gl;
      try {
        return {gl: gl, ready: TalismanPaint.setUp(gl), error: null};
      } catch (e) {
        return {gl: gl, ready: false, error: e};
      }
    },

    // Opens the page's canvas while the program is still compiling, which takes making the context
    // and its shader program off the start's path. The program opens the same canvas (#game, see
    // app/web/web_main.cpp) and takes this one; any other canvas is opened then. The raster canvas
    // is made then too, at the view's size, as a first screen's backdrop covers the view: the first
    // drawing on a new canvas that large pays for its pixels (about 3 ms).
    openEarly: function() {
      if (typeof document == 'undefined') return;
      var canvas = document.getElementById('game');
      if (!canvas) return;
      TalismanPaint.early = Object.assign({canvas: canvas}, TalismanPaint.prepare(canvas));
      TalismanPaint.rasterCanvas(canvas.width, canvas.height);
    },

    compile: function(gl, type, source) {
      var shader = gl.createShader(type);
      gl.shaderSource(shader, source);
      gl.compileShader(shader);
      if (!gl.getShaderParameter(shader, gl.COMPILE_STATUS)) throw new Error(gl.getShaderInfoLog(shader));
      return shader;
    },

    // Corners in output pixels (y down), a colour of four bytes and texture coordinates: 20 bytes.
    vertexShader: '#version 300 es\n' +
        'uniform vec2 size;\n' +
        'in vec2 position; in vec4 color; in vec2 uv;\n' +
        'out vec4 vColor; out vec2 vUv;\n' +
        'void main() {\n' +
        '  vColor = color; vUv = uv;\n' +
        '  gl_Position = vec4(position.x / size.x * 2.0 - 1.0, 1.0 - position.y / size.y * 2.0, 0.0, 1.0);\n' +
        '}\n',
    fragmentShader: '#version 300 es\n' +
        'precision mediump float;\n' +
        'uniform sampler2D picture;\n' +
        'in vec4 vColor; in vec2 vUv;\n' +
        'out vec4 outColor;\n' +
        'void main() { outColor = texture(picture, vUv) * vColor; }\n',

    // Makes the program, the buffers, the blending and the white texture on GL; false on failure.
    setUp: function(gl) {
      var P = TalismanPaint;
      var program = gl.createProgram();
      gl.attachShader(program, P.compile(gl, gl.VERTEX_SHADER, P.vertexShader));
      gl.attachShader(program, P.compile(gl, gl.FRAGMENT_SHADER, P.fragmentShader));
      gl.bindAttribLocation(program, 0, 'position');
      gl.bindAttribLocation(program, 1, 'color');
      gl.bindAttribLocation(program, 2, 'uv');
      gl.linkProgram(program);
      if (!gl.getProgramParameter(program, gl.LINK_STATUS)) return false;
      P.program = program;
      P.sizeUniform = gl.getUniformLocation(program, 'size');
      gl.useProgram(program);
      gl.uniform1i(gl.getUniformLocation(program, 'picture'), 0);
      P.vertexBuffer = gl.createBuffer();
      P.indexBuffer = gl.createBuffer();
      var vao = gl.createVertexArray();
      gl.bindVertexArray(vao);
      gl.bindBuffer(gl.ARRAY_BUFFER, P.vertexBuffer);
      gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, P.indexBuffer);
      gl.enableVertexAttribArray(0);
      gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 20, 0);
      gl.enableVertexAttribArray(1);
      gl.vertexAttribPointer(1, 4, gl.UNSIGNED_BYTE, true, 20, 8);
      gl.enableVertexAttribArray(2);
      gl.vertexAttribPointer(2, 2, gl.FLOAT, false, 20, 12);
      // The desktop's blending: colour by source alpha, alpha added over.
      gl.enable(gl.BLEND);
      gl.blendFuncSeparate(gl.SRC_ALPHA, gl.ONE_MINUS_SRC_ALPHA, gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
      gl.disable(gl.DEPTH_TEST);
      gl.disable(gl.CULL_FACE);
      P.white = P.addTexture(1, 1, new Uint8Array([255, 255, 255, 255]));
      return true;
    },

    // Makes a texture of RGBA pixels, not premultiplied, smoothed when scaled as on the desktop.
    addTexture: function(width, height, pixels) {
      var gl = TalismanPaint.gl;
      var texture = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, texture);
      gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
      gl.pixelStorei(gl.UNPACK_ALIGNMENT, 1);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, width, height, 0, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      var number =
          TalismanPaint.freeNumbers.length ? TalismanPaint.freeNumbers.pop() : TalismanPaint.textures.length;
      TalismanPaint.textures[number] = texture;
      return number;
    },

    // A 2D canvas of at least WIDTH x HEIGHT, cleared, for drawing a picture or a label before upload.
    // It keeps its size for the next picture, unless it grew past what is worth keeping.
    rasterCanvas: function(width, height) {
      var keep = 2048 * 2048;
      if (TalismanPaint.raster &&
          TalismanPaint.raster.canvas.width * TalismanPaint.raster.canvas.height > keep &&
          width * height <= keep) {
        TalismanPaint.raster = null;
      }
      if (!TalismanPaint.raster) {
        var canvas = document.createElement('canvas');
        TalismanPaint.raster = canvas.getContext('2d', {willReadFrequently: true});
      }
      var ctx = TalismanPaint.raster;
      if (ctx.canvas.width < width || ctx.canvas.height < height) {
        ctx.canvas.width = Math.max(ctx.canvas.width, width);
        ctx.canvas.height = Math.max(ctx.canvas.height, height);
      }
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.clearRect(0, 0, width, height);
      return ctx;
    },

    // Where FILE, a path in the program's file system, is served: under the served asset folder when
    // it is in the asset folder (by the name the page serves it under, web/served_files.js, when the
    // page has one); null for a file the page does not serve.
    urlOf: function(file) {
      var dir = TalismanPaint.assetDir;
      if (TalismanPaint.assetUrl && dir && file.startsWith(dir + '/')) {
        var path = TalismanPaint.assetUrl + '/' + file.substring(dir.length + 1);
        if (typeof talismanServed == 'function') path = talismanServed(path);
        return path.split('/').map(encodeURIComponent).join('/');
      }
      return null;
    },

    typeOf: function(file) {
      var lower = file.toLowerCase();
      if (lower.endsWith('.svg')) return 'image/svg+xml';
      if (lower.endsWith('.png')) return 'image/png';
      if (lower.endsWith('.jpg') || lower.endsWith('.jpeg')) return 'image/jpeg';
      return 'application/octet-stream';
    },

    // Takes FILE's picture from those the page decodes early (web/talisman_page.js): {decoded, image}
    // (a promise of the image or null, and the image once decoded); null when it has none.
    takeEarly: function(file) {
      var url = TalismanPaint.urlOf(file);
      var early = Module['talismanEarlyPictures'];
      var picture = url && early && early.get(url);
      if (!picture) return null;
      early.delete(url);
      return picture;
    },

    // Decodes FILE's picture: the one the page decodes early (EARLY) when it has it, else from FILE's
    // bytes.
    decode: function(file, early) {
      if (!early) return TalismanPaint.decodeBytes(file);
      return early.decoded.then(function(image) { return image || TalismanPaint.decodeBytes(file); });
    },

    decodeBytes: function(file) {
      return TalismanPaint.bytesOf(file).then(function(data) {
        var blob = new Blob([data], {type: TalismanPaint.typeOf(file)});
        var image = new Image();
        var objectUrl = URL.createObjectURL(blob);
        image.src = objectUrl;
        return image.decode().then(
            function() {
              URL.revokeObjectURL(objectUrl);
              return image;
            },
            function() {
              URL.revokeObjectURL(objectUrl);
              throw new Error('the browser cannot decode it');
            });
      });
    },

    // Starts decoding FILE once; its entry says when it is ready. A picture the page has decoded
    // already is ready at once, so that the first frame is drawn as the game starts, not a task later.
    load: function(file) {
      var known = TalismanPaint.pictures.get(file);
      if (known) return known;
      var entry = {state: 'loading', image: null, error: ''};
      TalismanPaint.pictures.set(file, entry);
      var early = TalismanPaint.takeEarly(file);
      if (early && early.image && TalismanPaint.hasSize(early.image)) {
        entry.image = early.image;
        entry.state = 'ready';
        return entry;
      }
      TalismanPaint
          .withinWait(
              TalismanPaint.decode(file, early).then(function(image) {
                if (entry.state != 'loading') return;  // given up on already
                if (!TalismanPaint.hasSize(image)) throw new Error('the picture has no size');
                entry.image = image;
                entry.state = 'ready';
              }),
              'decoding it')
          .catch(function(e) {
            entry.state = 'failed';
            entry.error = (e && e.message) || String(e);
          });
      return entry;
    },

    hasSize: function(image) { return image.naturalWidth > 0 && image.naturalHeight > 0; },

    fontFamily: 'sans-serif',  // the labels' family once its faces are in
    fontsLoaded: 0,            // families made so far: each setting of the fonts is a new one
    fontError: '',             // why a font could not be had, until the program asks

    // A frame waits for what it needs, and the game waits for the frame: something that does not come
    // within this long is taken as missing, so that the game goes on without it.
    kMostWaitMs: 15000,

    // Returns PROMISE, or a rejection naming WHAT once it has taken kMostWaitMs.
    withinWait: function(promise, what) {
      return new Promise(function(resolve, reject) {
        var timer = setTimeout(
            function() { reject(new Error(what + ' took over ' + TalismanPaint.kMostWaitMs / 1000 + ' s')); },
            TalismanPaint.kMostWaitMs);
        promise.then(
            function(value) {
              clearTimeout(timer);
              resolve(value);
            },
            function(error) {
              clearTimeout(timer);
              reject(error);
            });
      });
    },

    // Reads FILE's bytes: from the served asset folder when it is in it, else from the program's files.
    bytesOf: function(file) {
      var url = TalismanPaint.urlOf(file);
      if (!url) return Promise.resolve().then(function() { return FS.readFile(file); });
      return fetch(url).then(function(response) {
        if (!response.ok) throw new Error('cannot fetch ' + url + ' (HTTP ' + response.status + ')');
        return response.arrayBuffer();
      });
    },

    // The canvas font of a label: its weight, size and the labels' family.
    fontOf: function(
        pixelSize, bold) { return (bold ? 'bold ' : '') + pixelSize + 'px ' + TalismanPaint.fontFamily; },

    // The font's ascent and descent at the context's font, in whole pixels as a rasteriser sets them.
    verticalMetrics: function(ctx, pixelSize) {
      var m = ctx.measureText('Hg');
      return {
        ascent: Math.ceil(m.fontBoundingBoxAscent || pixelSize * 0.93),
        descent: Math.ceil(m.fontBoundingBoxDescent || pixelSize * 0.24)
      };
    },
  },

  talisman_paint_open__deps: ['$TalismanPaint'],
  talisman_paint_open: function(selector, assetDir, assetUrl) {
    var P = TalismanPaint;
    var canvas = document.querySelector(UTF8ToString(selector));
    if (!canvas) return 0;
    var opened = P.early && P.early.canvas === canvas ? P.early : P.prepare(canvas);
    P.early = null;
    var gl = opened.gl;
    if (!gl) return 0;
    P.gl = gl;
    P.canvas = canvas;
    P.pictures = new Map();
    P.assetDir = UTF8ToString(assetDir).replace(/\/+$/, '');
    P.assetUrl = UTF8ToString(assetUrl).replace(/\/+$/, '');
    if (opened.error) {
      var e = opened.error;
      console.error('talisman: ' + ((e && e.message) || e));
      return 0;
    }
    if (!opened.ready) return 0;
    // A phone may take the context away (another app needs the GPU): every texture goes with it. Once
    // it is back, the program and the white texture are made again and the C++ side is told to drop
    // its textures (talisman_paint_take_reset); the old numbers stay dead, so none is taken for a new one.
    canvas.addEventListener('webglcontextlost', function(event) {
      event.preventDefault();
      P.lost = true;
    });
    canvas.addEventListener('webglcontextrestored', function() {
      for (var i = 0; i < P.textures.length; ++i) P.textures[i] = null;
      P.freeNumbers = [];
      P.lost = false;
      try {
        P.reset = P.setUp(gl);
      } catch (e) {
        console.error('talisman: ' + ((e && e.message) || e));
      }
    });
    return 1;
  },

  talisman_paint_max_texture_size__deps: ['$TalismanPaint'],
  talisman_paint_max_texture_size: function() {
    var gl = TalismanPaint.gl;
    return gl ? gl.getParameter(gl.MAX_TEXTURE_SIZE) || 0 : 0;
  },

  talisman_paint_output_size__deps: ['$TalismanPaint'],
  talisman_paint_output_size: function(size) {
    var canvas = TalismanPaint.canvas;
    HEAP32[size >> 2] = canvas ? canvas.width : 0;
    HEAP32[(size >> 2) + 1] = canvas ? canvas.height : 0;
  },

  // Clears to black and draws the frame: VERTICES (20 bytes each), INDICES counted from the frame's
  // first vertex, and RUNS of (texture, first index, index count), each one draw call; inside CLIP.
  talisman_paint_frame__deps: ['$TalismanPaint'],
  talisman_paint_frame: function(vertices, vertexCount, indices, indexCount, runs, runCount, x, y, w, h) {
    var P = TalismanPaint, gl = P.gl;
    if (!gl || P.lost) return;
    var width = P.canvas.width, height = P.canvas.height;
    gl.viewport(0, 0, width, height);
    gl.disable(gl.SCISSOR_TEST);
    gl.clearColor(0, 0, 0, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    if (runCount == 0) return;
    gl.enable(gl.SCISSOR_TEST);
    gl.scissor(x, height - y - h, Math.max(0, w), Math.max(0, h));  // GL counts rows from the bottom
    gl.useProgram(P.program);
    gl.uniform2f(P.sizeUniform, width, height);
    gl.bindBuffer(gl.ARRAY_BUFFER, P.vertexBuffer);
    gl.bufferData(gl.ARRAY_BUFFER, HEAPU8.subarray(vertices, vertices + vertexCount * 20), gl.STREAM_DRAW);
    gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, P.indexBuffer);
    gl.bufferData(
        gl.ELEMENT_ARRAY_BUFFER, HEAPU32.subarray(indices >> 2, (indices >> 2) + indexCount), gl.STREAM_DRAW);
    gl.activeTexture(gl.TEXTURE0);
    for (var i = 0; i < runCount; ++i) {
      var run = (runs >> 2) + 3 * i;
      var texture = P.textures[HEAP32[run] || P.white] || P.textures[P.white];
      gl.bindTexture(gl.TEXTURE_2D, texture);
      gl.drawElements(gl.TRIANGLES, HEAP32[run + 2], gl.UNSIGNED_INT, HEAP32[run + 1] * 4);
    }
  },

  talisman_paint_take_reset__deps: ['$TalismanPaint'],
  talisman_paint_take_reset: function() {
    var reset = TalismanPaint.reset;
    TalismanPaint.reset = false;
    return reset ? 1 : 0;
  },

  talisman_paint_release__deps: ['$TalismanPaint'],
  talisman_paint_release: function(number) {
    var P = TalismanPaint;
    if (number <= 0 || number == P.white || !P.textures[number]) return;
    P.gl.deleteTexture(P.textures[number]);
    P.textures[number] = null;
    P.freeNumbers.push(number);
  },

  talisman_picture_preload__deps: ['$TalismanPaint'],
  talisman_picture_preload: function(file) { TalismanPaint.load(UTF8ToString(file)); },

  // Makes FILE's texture fitted inside WIDTH x HEIGHT keeping its shape (0 for a side: from the other
  // one; both 0: its own size). Returns 0 with (texture, width, height, pixels) in OUT, 1 while it
  // is decoding, 2 when it cannot be had (the reason in ERROR, ERROR_SIZE bytes). The pixels are a
  // copy in the program's memory for it to check for opacity (and free): for a backdrop's million
  // pixels the copy and the check there take about 2 ms, a loop here about 3 (V8 has not optimised
  // it by the first frame).
  talisman_picture_make__deps: ['$TalismanPaint', 'malloc'],
  talisman_picture_make: function(file, width, height, out, error, errorSize) {
    var P = TalismanPaint;
    var entry = P.load(UTF8ToString(file));
    if (entry.state == 'loading') return 1;
    if (entry.state == 'failed') {
      stringToUTF8(entry.error, error, errorSize);
      return 2;
    }
    var image = entry.image, nw = image.naturalWidth, nh = image.naturalHeight;
    var scale = width > 0 && height > 0 ? Math.min(width / nw, height / nh) :
        width > 0                       ? width / nw :
        height > 0                      ? height / nh :
                                          1;
    var w = Math.max(1, Math.round(nw * scale)), h = Math.max(1, Math.round(nh * scale));
    var ctx = P.rasterCanvas(w, h);
    ctx.drawImage(image, 0, 0, w, h);
    var pixels = ctx.getImageData(0, 0, w, h).data;
    var copy = _malloc(pixels.length);
    if (copy) HEAPU8.set(pixels, copy);
    HEAP32[out >> 2] = P.addTexture(w, h, pixels);
    HEAP32[(out >> 2) + 1] = w;
    HEAP32[(out >> 2) + 2] = h;
    HEAP32[(out >> 2) + 3] = copy;
    // Counted for the page's tests: an opaque backdrop hides the pictures under it from the painter.
    Module['talismanPicturesMade'] = (Module['talismanPicturesMade'] || 0) + 1;
    return 0;
  },

  // Loads REGULAR and BOLD (files) as the labels' faces; labels wait while they load. A face that
  // cannot be had leaves its weight to the browser's sans-serif.
  talisman_fonts_use__deps: ['$TalismanPaint'],
  talisman_fonts_use: function(regular, bold) {
    var P = TalismanPaint;
    var family = 'Talisman Labels ' + (++P.fontsLoaded);
    var quoted = '"' + family + '", sans-serif';
    [[UTF8ToString(regular), 'normal'], [UTF8ToString(bold), 'bold']].forEach(function(font) {
      ++P.fontsPending;
      P.withinWait(
           P.bytesOf(font[0]).then(function(data) {
             var face = new FontFace(family, data, {weight: font[1]});
             return face.load().then(function() { document.fonts.add(face); });
           }),
           'loading it')
          .catch(function(e) {
            P.fontError = P.fontError || ('cannot load the font ' + font[0] + ': ' + ((e && e.message) || e));
          })
          .finally(function() {
            if (--P.fontsPending == 0) P.fontFamily = quoted;
          });
    });
  },

  talisman_fonts_pending__deps: ['$TalismanPaint'],
  talisman_fonts_pending: function() { return TalismanPaint.fontsPending > 0 ? 1 : 0; },

  // Copies why a font could not be had into ERROR (ERROR_SIZE bytes) and forgets it; 0 when none.
  talisman_fonts_error__deps: ['$TalismanPaint'],
  talisman_fonts_error: function(error, errorSize) {
    var P = TalismanPaint;
    if (!P.fontError) return 0;
    stringToUTF8(P.fontError, error, errorSize);
    P.fontError = '';
    return 1;
  },

  // Sets the measuring font to PIXEL_SIZE and BOLD.
  talisman_text_font__deps: ['$TalismanPaint'],
  talisman_text_font: function(pixelSize, bold) {
    var P = TalismanPaint;
    P.rasterCanvas(1, 1).font = P.fontOf(pixelSize, bold);
    P.measuredSize = pixelSize;
  },

  // Returns TEXT's width at the measuring font, in whole pixels.
  talisman_text_width__deps: ['$TalismanPaint'],
  talisman_text_width: function(
      text) { return Math.ceil(TalismanPaint.raster.measureText(UTF8ToString(text)).width); },

  // Returns the measuring font's height from one line to the next, in whole pixels.
  talisman_text_line_skip__deps: ['$TalismanPaint'],
  talisman_text_line_skip: function() {
    var P = TalismanPaint, m = P.verticalMetrics(P.raster, P.measuredSize);
    return m.ascent + m.descent;
  },

  // Sets LINES (one a line) white on transparent at PIXEL_SIZE in a WIDTH-wide texture, PITCH pixels
  // apart, each placed by ALIGN (0 left, 1 centre, 2 right); (texture, width, height) in OUT.
  talisman_label_render__deps: ['$TalismanPaint'],
  talisman_label_render: function(lines, pixelSize, bold, width, pitch, align, out) {
    var P = TalismanPaint;
    var font = P.fontOf(pixelSize, bold);
    var ctx = P.rasterCanvas(1, 1);
    ctx.font = font;
    var m = P.verticalMetrics(ctx, pixelSize);
    var list = UTF8ToString(lines).split('\n');
    var h = (list.length - 1) * pitch + m.ascent + m.descent;
    ctx = P.rasterCanvas(width, h);
    ctx.font = font;
    ctx.fillStyle = '#ffffff';
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = 'left';
    list.forEach(function(line, i) {
      if (!line) return;
      var w = Math.ceil(ctx.measureText(line).width);
      var x = align == 0 ? 0 : align == 2 ? width - w : Math.floor((width - w) / 2);
      ctx.fillText(line, x, i * pitch + m.ascent);
    });
    HEAP32[out >> 2] = P.addTexture(width, h, ctx.getImageData(0, 0, width, h).data);
    HEAP32[(out >> 2) + 1] = width;
    HEAP32[(out >> 2) + 2] = h;
  },
});
