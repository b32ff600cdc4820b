/* referentiespeler [-b MICROSECONDS] FILE...
 *
 * The floor of click-to-sound: how soon the sound server lets a sound be heard at all. Decodes
 * each FILE with libsndfile into 44.1 kHz stereo 16-bit, the format the trainer plays in, the
 * same way the trainer converts it (channels averaged when the counts differ, the rate by
 * linear interpolation). Then opens one playback stream on the default sink of the server that
 * PULSE_SERVER names, asking for the lowest latency the server grants (or, with -b, for a
 * buffer of that many microseconds, as a program may), and keeps it open.
 *
 * Prints one line once the stream is ready:
 *     ready tlength_us=<granted buffer> prebuf_us=<pre-buffer> minreq_us=<minimum request>
 * Each line on standard input then holds the number (from 0) of a FILE: its whole sound is
 * written into the open stream at once, cutting off a sound still queued, and the line
 *     played <number>
 * follows. Ends at the end of its input, or with exit status 1 when the server or a file
 * fails it.
 */
#include <pulse/pulseaudio.h>
#include <sndfile.h>

#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { RATE = 44100, CHANNELS = 2 };

struct klank {
    int16_t* samples; /* interleaved, CHANNELS wide */
    size_t bytes;
};

static pa_threaded_mainloop* mainloop;

/* Decodes `path` into `out`; 0 on success. */
static int decode(const char* path, struct klank* out)
{
    SF_INFO info;
    memset(&info, 0, sizeof info);
    SNDFILE* f = sf_open(path, SFM_READ, &info);
    if (f == NULL || info.channels < 1 || info.samplerate < 1 || info.frames < 1) {
        fprintf(stderr, "referentiespeler: cannot read %s\n", path);
        if (f != NULL)
            sf_close(f);
        return -1;
    }
    const size_t in_frames = (size_t)info.frames;
    float* in = malloc(in_frames * (size_t)info.channels * sizeof *in);
    if (in == NULL) {
        sf_close(f);
        return -1;
    }
    const sf_count_t got = sf_readf_float(f, in, info.frames);
    sf_close(f);
    if (got < 1) {
        free(in);
        return -1;
    }
    const size_t frames = (size_t)got;

    /* The channels first: as they are for two, else their average on both. */
    float* mixed = malloc(frames * CHANNELS * sizeof *mixed);
    if (mixed == NULL) {
        free(in);
        return -1;
    }
    for (size_t i = 0; i < frames; ++i) {
        if (info.channels == CHANNELS) {
            mixed[i * CHANNELS] = in[i * CHANNELS];
            mixed[i * CHANNELS + 1] = in[i * CHANNELS + 1];
            continue;
        }
        float sum = 0.0f;
        for (int k = 0; k < info.channels; ++k)
            sum += in[i * (size_t)info.channels + (size_t)k];
        mixed[i * CHANNELS] = mixed[i * CHANNELS + 1] = sum / (float)info.channels;
    }
    free(in);

    /* Then the rate, by linear interpolation, and the samples to 16 bits. */
    const int64_t from = info.samplerate;
    const size_t out_frames = (size_t)(((int64_t)frames * RATE + from - 1) / from);
    out->samples = malloc(out_frames * CHANNELS * sizeof *out->samples);
    if (out->samples == NULL) {
        free(mixed);
        return -1;
    }
    for (size_t i = 0; i < out_frames; ++i) {
        const int64_t position = (int64_t)i * from;
        size_t left = (size_t)(position / RATE);
        const float part = (float)((double)(position % RATE) / RATE);
        if (left > frames - 1)
            left = frames - 1;
        const size_t right = left + 1 < frames ? left + 1 : frames - 1;
        for (int k = 0; k < CHANNELS; ++k) {
            const float a = mixed[left * CHANNELS + (size_t)k];
            const float b = mixed[right * CHANNELS + (size_t)k];
            float v = a + (b - a) * part;
            v = v > 1.0f ? 1.0f : v < -1.0f ? -1.0f : v;
            out->samples[i * CHANNELS + (size_t)k] = (int16_t)lroundf(v * 32767.0f);
        }
    }
    free(mixed);
    out->bytes = out_frames * CHANNELS * sizeof *out->samples;
    return 0;
}

static void on_context_state(pa_context* context, void* userdata)
{
    (void)context;
    (void)userdata;
    pa_threaded_mainloop_signal(mainloop, 0);
}

static void on_stream_state(pa_stream* stream, void* userdata)
{
    (void)stream;
    (void)userdata;
    pa_threaded_mainloop_signal(mainloop, 0);
}

static unsigned long long bytes_to_us(uint32_t bytes, const pa_sample_spec* sample_format)
{
    return (unsigned long long)pa_bytes_to_usec(bytes, sample_format);
}

int main(int argc, char** argv)
{
    /* Far below what any server grants: it grants its smallest. */
    unsigned long buffer_us = 100;
    int first = 1;
    if (argc > 2 && strcmp(argv[1], "-b") == 0) {
        buffer_us = strtoul(argv[2], NULL, 10);
        first = 3;
    }
    if (argc <= first || buffer_us == 0) {
        fprintf(stderr, "usage: referentiespeler [-b MICROSECONDS] FILE...\n");
        return 2;
    }
    argv += first - 1;
    const int count = argc - first;
    struct klank* sounds = calloc((size_t)count, sizeof *sounds);
    if (sounds == NULL)
        return 1;
    for (int i = 0; i < count; ++i)
        if (decode(argv[i + 1], &sounds[i]) != 0)
            return 1;

    mainloop = pa_threaded_mainloop_new();
    if (mainloop == NULL)
        return 1;
    pa_context* context = pa_context_new(pa_threaded_mainloop_get_api(mainloop), "referentiespeler");
    pa_context_set_state_callback(context, on_context_state, NULL);
    if (pa_context_connect(context, NULL, PA_CONTEXT_NOAUTOSPAWN, NULL) < 0) {
        fprintf(stderr, "referentiespeler: %s\n", pa_strerror(pa_context_errno(context)));
        return 1;
    }
    pa_threaded_mainloop_lock(mainloop);
    if (pa_threaded_mainloop_start(mainloop) < 0)
        return 1;
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(context);
        if (state == PA_CONTEXT_READY)
            break;
        if (!PA_CONTEXT_IS_GOOD(state)) {
            fprintf(stderr, "referentiespeler: %s\n", pa_strerror(pa_context_errno(context)));
            return 1;
        }
        pa_threaded_mainloop_wait(mainloop);
    }

    const pa_sample_spec sample_format = {PA_SAMPLE_S16LE, RATE, CHANNELS};
    pa_stream* stream = pa_stream_new(context, "referentiespeler", &sample_format, NULL);
    pa_stream_set_state_callback(stream, on_stream_state, NULL);
    pa_buffer_attr asked;
    asked.maxlength = (uint32_t)-1;
    asked.tlength = (uint32_t)pa_usec_to_bytes(buffer_us, &sample_format);
    asked.prebuf = (uint32_t)-1;
    asked.minreq = (uint32_t)-1;
    asked.fragsize = (uint32_t)-1;
    const pa_stream_flags_t flags = PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE;
    if (pa_stream_connect_playback(stream, NULL, &asked, flags, NULL, NULL) < 0) {
        fprintf(stderr, "referentiespeler: %s\n", pa_strerror(pa_context_errno(context)));
        return 1;
    }
    for (;;) {
        const pa_stream_state_t state = pa_stream_get_state(stream);
        if (state == PA_STREAM_READY)
            break;
        if (!PA_STREAM_IS_GOOD(state)) {
            fprintf(stderr, "referentiespeler: %s\n", pa_strerror(pa_context_errno(context)));
            return 1;
        }
        pa_threaded_mainloop_wait(mainloop);
    }
    const pa_buffer_attr* granted = pa_stream_get_buffer_attr(stream);
    printf("ready tlength_us=%llu prebuf_us=%llu minreq_us=%llu\n",
           bytes_to_us(granted->tlength, &sample_format), bytes_to_us(granted->prebuf, &sample_format),
           bytes_to_us(granted->minreq, &sample_format));
    fflush(stdout);
    pa_threaded_mainloop_unlock(mainloop);

    char line[64];
    while (fgets(line, sizeof line, stdin) != NULL) {
        char* end = NULL;
        const long which = strtol(line, &end, 10);
        if (end == line || which < 0 || which >= count) {
            fprintf(stderr, "referentiespeler: no sound %s", line);
            continue;
        }
        pa_threaded_mainloop_lock(mainloop);
        /* Whatever is still queued goes, as a new sound in the trainer stops the old one. */
        pa_operation* flushed = pa_stream_flush(stream, NULL, NULL);
        if (flushed != NULL)
            pa_operation_unref(flushed);
        const int written =
            pa_stream_write(stream, sounds[which].samples, sounds[which].bytes, NULL, 0, PA_SEEK_RELATIVE);
        pa_threaded_mainloop_unlock(mainloop);
        if (written < 0) {
            fprintf(stderr, "referentiespeler: %s\n", pa_strerror(pa_context_errno(context)));
            return 1;
        }
        printf("played %ld\n", which);
        fflush(stdout);
    }

    pa_threaded_mainloop_lock(mainloop);
    pa_stream_disconnect(stream);
    pa_stream_unref(stream);
    pa_context_disconnect(context);
    pa_context_unref(context);
    pa_threaded_mainloop_unlock(mainloop);
    pa_threaded_mainloop_stop(mainloop);
    pa_threaded_mainloop_free(mainloop);
    for (int i = 0; i < count; ++i)
        free(sounds[i].samples);
    free(sounds);
    return 0;
}
